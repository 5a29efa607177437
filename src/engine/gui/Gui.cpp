/*
 * Runs Dear ImGui as a system that costs nothing until a control is drawn. In each Step the
 * enabled behaviours call the controls, the first of which opens the library's frame and a bare
 * window as large as the screen; Step closes both after the last behaviour. A control usually
 * turns its rectangle into a place on the screen, draws there and notes itself in the list of
 * items. Rectangles count y downwards, whereas the pointer and the noted points count it upwards,
 * so both pass through Flipped.
 */
#include "engine/gui/Gui.h"

#include "engine/base/Log.h"
#include "engine/gui/GuiPainter.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Global.h"
#include "engine/scene/Time.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace Engine {
namespace {

constexpr ImGuiWindowFlags PLAIN_WINDOW = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse;
/// The space beside the text of a control, in ems.
constexpr float PADDING = 0.3f;

ImVec2 ToIm(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromIm(ImVec2 vector) {
    return {vector.x, vector.y};
}

/// Between the GUI's coordinates and the screen's, either way.
Vec2 Flipped(Vec2 point) {
    // On a screen 600 high, 100 becomes 500 and 500 becomes 100 again, so one function serves both
    // ways.
    return {point.x, Screen::Size().y - point.y};
}

void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToIm(Screen::Size());
    // The library insists on a time step above zero, which a frame of no length would not give.
    io.DeltaTime = std::max(Time::RealDelta(), 0.0001f);
    io.MousePos = ToIm(Flipped(Input::PointerPosition()));
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::Wheel();
    // The engine's own key numbers index this array; the key map set up by GuiPainter tells the
    // library which is which.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        io.KeysDown[key] = Input::KeyHeld(static_cast<Key>(key));
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
}

void OpenWindow(const std::string& name, const Rect& rect, ImGuiWindowFlags flags) {
    ImGui::SetNextWindowPos(ToIm(rect.Min()));
    ImGui::SetNextWindowSize(ToIm(rect.Size()));
    ImGui::Begin(name.c_str(), nullptr, PLAIN_WINDOW | flags);
}

void DrawText(Vec2 corner, std::string_view text, const GuiStyle& style, float wrapWidth = 0) {
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), style.fontSize * GuiPainter::LINE_HEIGHT, ToIm(corner),
                                        style.color.Packed(), text.begin(), text.end(), wrapWidth);
}

void DrawLine(const Rect& onScreen, float indent, std::string_view text, const GuiStyle& style) {
    DrawText({onScreen.x + indent, onScreen.Center().y - style.fontSize * GuiPainter::LINE_HEIGHT / 2}, text, style);
}

Vec2 Measure(std::string_view text, float wrapWidth, const GuiStyle& style) {
    return FromIm(ImGui::GetFont()->CalcTextSizeA(style.fontSize * GuiPainter::LINE_HEIGHT, FLT_MAX, wrapWidth,
                                                  text.begin(), text.end()));
}

} // namespace

void GuiBehaviour::OnEnable() {
    Global<Gui>().m_Behaviours.emplace_back(this);
}

void GuiBehaviour::OnDisable() {
    // The entry is emptied, not erased, because a behaviour may be disabled from within OnGui
    // while Step is walking this list. The next Step removes it.
    for (auto& behaviour : Global<Gui>().m_Behaviours)
        if (behaviour == this)
            behaviour = nullptr;
}

Gui::Gui() : System(Phase::LateUpdate), m_Painter(std::make_unique<GuiPainter>()) {}

Gui::~Gui() = default;

void Gui::Step() {
    m_Items.clear();
    // One more frame after the last control has gone lets the library drop its focus and clears the picture.
    if (m_WasUsed)
        BeginFrame();
    // Cleared after the extra frame has set it, so that only a control drawn below can set it
    // again.
    m_WasUsed = false;

    std::erase_if(m_Behaviours, [](const auto& behaviour) { return !behaviour; });
    // Goes by index because a behaviour enabled during OnGui appends to the list, which may move
    // its storage. The newcomer is reached in the same pass.
    for (size_t i = 0; i < m_Behaviours.size(); ++i)
        if (GuiBehaviour* behaviour = m_Behaviours[i])
            Guarded([&] { behaviour->OnGui(*this); });

    // The order of the test matters: the library has no context to ask until something has been
    // drawn.
    m_IsTyping = m_WasUsed && ImGui::GetIO().WantTextInput;
    if (std::exchange(m_IsInFrame, false)) {
        ImGui::End();
        m_Painter->EndFrame();
    }
}

void Gui::BeginFrame() {
    // Set even when the frame is already open, since Step may have opened it for a control that
    // has gone, and a new one must still count as use.
    m_WasUsed = true;
    if (std::exchange(m_IsInFrame, true))
        return;
    m_Painter->SetUp();
    FeedInput();
    ImGui::NewFrame();
    // Without this flag a click on the screen-wide window would raise it over those opened by
    // Window.
    OpenWindow("screen", Rect::FromCorners({0, 0}, Screen::Size()), ImGuiWindowFlags_NoBringToFrontOnFocus);
}

Rect Gui::Place(const Rect& rect) {
    BeginFrame();
    // The cursor is relative to the current window and its scrolling. In a view at y = 50 that is
    // scrolled by 40, a rectangle at y = 100 lands at 50 + 100 - 40 = 110 on the screen.
    ImGui::SetCursorPos(ToIm(rect.Min()));
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    return {corner.x, corner.y, rect.width, rect.height};
}

void Gui::Note(const Rect& onScreen, std::string_view text, std::string_view name) {
    const ImVec2 centre = ToIm(onScreen.Center());
    // Tests a single point against the clip rectangle, so a control whose middle is scrolled out
    // of view is not listed: a tap there would miss it.
    if (ImGui::IsRectVisible(centre, centre))
        m_Items.push_back({std::string(text), std::string(name), Flipped(onScreen.Center())});
}

float Gui::TextWidth(std::string_view text, const GuiStyle& style) {
    BeginFrame();
    return Measure(text, 0, style).x;
}

float Gui::TextHeight(std::string_view text, float width, const GuiStyle& style) {
    BeginFrame();
    return Measure(text, width, style).y;
}

void Gui::Box(const Rect& rect, Color color) {
    const Rect area = Place(rect);
    ImGui::GetWindowDrawList()->AddRectFilled(ToIm(area.Min()), ToIm(area.Max()), color.Packed());
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Rect area = Place(rect);
    DrawLine(area, 0, text, style);
    Note(area, text);
}

void Gui::Paragraph(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Rect area = Place(rect);
    DrawText(area.Min(), text, style, rect.width);
    Note(area, text);
}

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view name) {
    const Rect area = Place(rect);
    // Its place tells a button from the others, since texts repeat and change.
    ImGui::PushID(static_cast<int>(rect.x) * Screen::Height() + static_cast<int>(rect.y));
    // The library does not accept a button without size, hence at least one pixel each way.
    const bool isPressed = ImGui::InvisibleButton("", ToIm(glm::max(rect.Size(), 1.0f)));
    ImGui::PopID();

    const float glow = ImGui::IsItemActive() ? 0.25f : ImGui::IsItemHovered() ? 0.1f : 0;
    // Takes the original rectangle, not the area, because Box places it again.
    Box(rect, style.background + Color{glow, glow, glow, 0});
    const float padding = PADDING * style.fontSize;
    const float naturalWidth = TextWidth(text, style);
    // At a font size of 20 the padding is 6, so a button 100 wide has room for 88. A text 176 wide
    // is halved to a font size of 10; one that fits keeps its size. Where the padding leaves no
    // room, no text is drawn.
    const float width = std::min(naturalWidth, rect.width - 2 * padding);
    GuiStyle fitted = style;
    fitted.fontSize *= width / std::max(naturalWidth, 1.0f);
    if (width > 0)
        DrawLine(area, style.isCentred ? (rect.width - width) / 2 : padding, text, fitted);
    Note(area, text, name.empty() ? text : name);
    return isPressed;
}

void Gui::TextField(const Rect& rect, std::string_view name, std::string& text, const GuiStyle& style,
                    bool takesFocus) {
    const Rect area = Place(rect);
    const float lineHeight = style.fontSize * GuiPainter::LINE_HEIGHT;
    // The library scales its font per window, not per field: a size of 16 makes a line of 20,
    // which is 2/3 of the nominal 30. The scale is put back to 1 below, or later fields and
    // windows' text measures would inherit it.
    ImGui::SetWindowFontScale(lineHeight / ImGui::GetFont()->FontSize);
    // A field is as high as its line plus twice this padding, which makes it fill the rectangle.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {PADDING * style.fontSize, (rect.height - lineHeight) / 2});
    ImGui::PushStyleColor(ImGuiCol_FrameBg, style.background.Packed());
    ImGui::PushStyleColor(ImGuiCol_Text, style.color.Packed());
    ImGui::SetNextItemWidth(rect.width);
    // Focus goes to the next control submitted, so nothing may come between this and the field.
    if (takesFocus)
        ImGui::SetKeyboardFocusHere();
    ImGui::InputText(fmt::format("##{}", name).c_str(), &text, ImGuiInputTextFlags_AutoSelectAll);
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    Note(area, text, name);
}

void Gui::ScrollView(const Rect& rect, std::string_view name, Vec2& position, float contentHeight, float barWidth,
                     const Action& content) {
    Place(rect);
    const std::string id(name);
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, barWidth);
    ImGui::SetNextWindowContentSize({0, contentHeight});
    ImGui::BeginChild(id.c_str(), ToIm(rect.Size()), false, ImGuiWindowFlags_NoBackground);
    ImGui::PopStyleVar();
    // The library keeps the position too, and is only told of one that the caller has changed.
    float& known = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("position"));
    // If the caller moves a view from 80 to 120, the stored 80 differs and the library is told;
    // the shift shows from the next frame. If both agree, the library's position, moved by wheel
    // or bar, is handed back.
    if (position.y != known)
        ImGui::SetScrollY(position.y);
    else
        position.y = ImGui::GetScrollY();
    known = position.y;
    Guarded(content);
    ImGui::EndChild();
}

void Gui::Window(const Rect& rect, int id, const Action& content) {
    BeginFrame();
    // The window covers these items, so a tap at their points would no longer reach them. It must
    // run before `content` notes the window's own.
    std::erase_if(m_Items, [&](const Item& item) { return rect.Contains(Flipped(item.point)); });
    OpenWindow(fmt::format("window {}", id), rect, 0);
    Guarded(content);
    ImGui::End();
}

} // namespace Engine
