#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

struct ImDrawCmd;
struct ImDrawList;
struct ImGuiContext;

namespace Engine {

/// Joins the GUI library to the renderer. The library is given the game's own distance-field font, so it needs no
/// texture and its text is sharp at any size; what it draws becomes a draw list over the canvases.
class GuiPainter : public OverlayPass {
public:
    /// What the library calls a font size, in ems.
    static constexpr float LINE_HEIGHT = 1.25f;

    GuiPainter();
    ~GuiPainter() override;

    /// Makes the library's context unless it is there.
    void SetUp();
    /// Ends the library's frame; its picture is drawn until the next.
    void EndFrame();

    int Prepare(Damage& damage) override;
    void Draw(const Rect& area) override;

private:
    void AddCommand(const ImDrawList& source, const ImDrawCmd& command);

    ImGuiContext* m_Context = nullptr;
    bool m_HasNewFrame = false;
    UIMesh m_Mesh;
    DrawList m_List;
    /// Those of the frame before, to tell whether anything has changed.
    std::vector<UIQuad> m_OldQuads;
};

} // namespace Engine
