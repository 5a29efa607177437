/*
 * Feeds the library a font made of the game's glyphs and turns its output into quads for the
 * renderer. SetUp makes the context on first use, and EndFrame only marks a finished frame.
 * Prepare converts that frame into the draw list and reports damage if the quads differ from the
 * last ones; Draw shows the list, which stays as it is while no new frame arrives.
 */
#include "engine/gui/GuiPainter.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/flat/DrawListRenderer.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Global.h"

#include <cstring>
#include <imgui.h>

namespace Engine {
namespace {

constexpr int OVER_THE_CANVASES = 100;
/// Also sets how far a notch of the wheel scrolls: five lines.
constexpr float NOMINAL_EM = 24;
constexpr ImWchar LAST_CHARACTER = 0xFF;
/// The texture coordinate of untextured shapes; no glyph has it.
constexpr float PLAIN = -1;

void AddFont(ImFontAtlas& atlas) {
    const Font& source = Global<Font>();
    // Made with the library's own allocator because the atlas deletes its fonts itself.
    ImFont& font = *IM_NEW(ImFont)();
    font.ContainerAtlas = &atlas;
    font.FontSize = NOMINAL_EM * GuiPainter::LINE_HEIGHT;
    // Centres capitals in the line. With a cap height of 0.7 the baseline lies (1.25 + 0.7) / 2 =
    // 0.975 em down, which leaves 0.275 em above and below them.
    const float baseline = (GuiPainter::LINE_HEIGHT + source.CapHeight()) / 2;
    for (ImWchar code = ' '; code <= LAST_CHARACTER; ++code) {
        const auto& [advance, rect, uv] = source.Find(code);
        // Glyph boxes count upwards from the baseline and the library downwards from the line's
        // top, so top and bottom change places, in the texture coordinates too.
        font.AddGlyph(nullptr, code, rect.x * NOMINAL_EM, (baseline - rect.Max().y) * NOMINAL_EM,
                      rect.Max().x * NOMINAL_EM, (baseline - rect.y) * NOMINAL_EM, uv.x, uv.Max().y, uv.Max().x, uv.y,
                      advance * NOMINAL_EM);
    }
    font.BuildLookupTable();
    atlas.Fonts.push_back(&font);
    atlas.TexUvWhitePixel = {PLAIN, PLAIN};
    // Declares the atlas built although it holds no pixels, since the glyphs already point into
    // the game's font page.
    atlas.TexReady = true;
}

void MapKeys(ImGuiIO& io) {
    constexpr std::pair<ImGuiKey, Key> KEYS[] = {{ImGuiKey_LeftArrow, Key::LeftArrow},
                                                 {ImGuiKey_RightArrow, Key::RightArrow},
                                                 {ImGuiKey_Home, Key::Home},
                                                 {ImGuiKey_End, Key::End},
                                                 {ImGuiKey_Backspace, Key::Backspace},
                                                 {ImGuiKey_Delete, Key::Delete},
                                                 {ImGuiKey_Enter, Key::Return},
                                                 {ImGuiKey_Escape, Key::Escape},
                                                 {ImGuiKey_Tab, Key::Tab}};
    // The values are indices into KeysDown, which Gui fills by the engine's key numbers.
    for (const auto& [theirs, ours] : KEYS)
        io.KeyMap[theirs] = static_cast<int>(ours);
}

/// With square corners and hard edges, everything that the library draws is a quad.
void SetStyle(ImGuiStyle& style) {
    style.AntiAliasedLines = style.AntiAliasedFill = false;
    style.ScrollbarRounding = style.WindowBorderSize = 0;
    style.WindowPadding = style.DisplaySafeAreaPadding = {0, 0};
    style.WindowMinSize = {1, 1};
    style.Colors[ImGuiCol_ScrollbarBg] = {0.05f, 0.07f, 0.11f, 1};
    style.Colors[ImGuiCol_ScrollbarGrab] = style.Colors[ImGuiCol_ScrollbarGrabHovered] = {0.6f, 0.66f, 0.78f, 1};
    style.Colors[ImGuiCol_ScrollbarGrabActive] = {1, 1, 1, 1};
}

UIVertex ToVertex(const ImDrawVert& source) {
    return {.position = {source.pos.x, Screen::Size().y - source.pos.y},
            .uv = {source.uv.x, source.uv.y},
            .color = std::bit_cast<Color32>(source.col)};
}

/// The size of a letter is not kept with its quad, but shows in how far the quad stretches its piece of the page.
void SetDistanceField(UIQuad& quad) {
    const Font& font = Global<Font>();
    const Font::Glyph& sample = font.Find('H');
    const float pageWidths = quad[1].uv.x - quad[0].uv.x;
    // One glyph gives the scale of the page. If 'H' is 0.6 em wide and takes 0.03 of the page, a
    // quad taking 0.02 is 0.4 em wide; drawn 8 pixels wide, it has 20 pixels to the em. A quad of
    // no width falls back to 1 rather than divide by zero.
    const float ems = pageWidths * sample.rect.width / sample.uv.width;
    const float pixelsPerEm = ems > 0 ? (quad[1].position.x - quad[0].position.x) / ems : 1;
    for (UIVertex& vertex : quad) {
        vertex.edge = 0.5f;
        vertex.spread = 2 * font.Spread() * pixelsPerEm;
    }
}

} // namespace

GuiPainter::GuiPainter() {
    Global<Renderer>().AddOverlay(*this, OVER_THE_CANVASES);
}

GuiPainter::~GuiPainter() {
    // Leaves the renderer first, so that it holds no overlay whose context is gone.
    Global<Renderer>().RemoveOverlay(*this);
    if (m_Context)
        ImGui::DestroyContext(m_Context);
}

void GuiPainter::SetUp() {
    if (m_Context)
        return;
    m_Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from saving window positions to a file.
    io.IniFilename = nullptr;
    // Promises that each command's vertex offset is honoured, as AddCommand does, so a list may
    // outgrow what its indices can reach.
    io.BackendFlags = ImGuiBackendFlags_RendererHasVtxOffset;
    // A finger taps twice more quickly than a mouse does, and means two taps.
    io.MouseDoubleClickTime = 0;
    AddFont(*io.Fonts);
    MapKeys(io);
    SetStyle(ImGui::GetStyle());
}

void GuiPainter::EndFrame() {
    ImGui::Render();
    m_HasNewFrame = true;
}

// The window of the library stands over most of the screen, so a change in it is drawn whole.
int GuiPainter::Prepare(Damage& damage) {
    if (std::exchange(m_HasNewFrame, false)) {
        // Copied before the list is cleared, since the comparison below needs both pictures.
        m_OldQuads.assign(m_List.Quads().begin(), m_List.Quads().end());
        const ImDrawData& frame = *ImGui::GetDrawData();
        m_List.Clear();
        for (const ImDrawList* source : std::span(frame.CmdLists, frame.CmdListsCount))
            for (const ImDrawCmd& command : source->CmdBuffer)
                AddCommand(*source, command);
        m_List.Finish();
        const std::span<const UIQuad> quads = m_List.Quads();
        // Sizes are compared first, so that the byte comparison reads no further than either list
        // goes.
        if (quads.size() != m_OldQuads.size() ||
            (!quads.empty() && std::memcmp(quads.data(), m_OldQuads.data(), quads.size() * sizeof(UIQuad)) != 0))
            damage.AddWhole();
    }
    return static_cast<int>(m_List.Batches().size());
}

void GuiPainter::AddCommand(const ImDrawList& source, const ImDrawCmd& command) {
    constexpr unsigned INDICES_PER_QUAD = 6;
    m_Mesh.Clear();
    for (unsigned first = 0; first + INDICES_PER_QUAD <= command.ElemCount; first += INDICES_PER_QUAD) {
        const auto corner = [&](int index) {
            return ToVertex(source.VtxBuffer[command.VtxOffset + source.IdxBuffer[command.IdxOffset + first + index]]);
        };
        // The library splits a rectangle into the triangles 0, 1, 2 and 0, 2, 3. Of the six
        // indices, the first three and the last therefore name its four corners in order.
        UIQuad quad{corner(0), corner(1), corner(2), corner(5)};
        const bool isLetter = quad[0].uv.x != PLAIN;
        if (isLetter)
            SetDistanceField(quad);
        m_Mesh.SetPage(isLetter ? Atlas::FONT_PAGE : Atlas::WHITE_PAGE);
        m_Mesh.AddQuad(quad);
    }
    const ImVec4 clip = command.ClipRect;
    // The clip comes as two corners counted from the top. On a screen 600 high, one from y = 100
    // to 250 becomes a rectangle at y = 350 with a height of 150.
    m_List.Add(m_Mesh, {.clip = {clip.x, Screen::Size().y - clip.w, clip.z - clip.x, clip.w - clip.y}});
}

void GuiPainter::Draw(const Rect& area) {
    if (!m_List.Quads().empty())
        Global<DrawListRenderer>().Draw(m_List, Screen::Size(), area);
}

} // namespace Engine
