#pragma once

#include "engine/base/Math.h"
#include "engine/render/Damage.h"
#include "engine/render/gl/Gl.h"

#include <memory>
#include <vector>

namespace Engine {

/// Something drawn flat over the scene, such as the canvases.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    /// Does the frame's CPU work, with no GL context, and returns how many draw calls it leads to. What it would draw
    /// differently from its last Prepare goes into `damage`.
    virtual int Prepare(Damage& damage) = 0;
    /// Draws what was prepared into the bound framebuffer, within an area of the screen in pixels that a scissor keeps
    /// it to; a frame may draw several. The viewport is set; depth test and culling are off.
    virtual void Draw(const Rect& area) = 0;
};

/// Draws the world: the scene through the current camera, then the overlays. Reach it with `Global<Renderer>()`.
/// It touches GL only in `Draw` and `DrawPrepared`, and the context must then outlive the world.
///
/// It keeps the picture that it drew last, and draws again only the parts of it that have changed since. A frame in
/// which nothing has changed needs no drawing at all, and a window need not show it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Lower orders are drawn first. An overlay removes itself before it goes.
    void AddOverlay(OverlayPass& overlay, int order = 0);
    void RemoveOverlay(OverlayPass& overlay);

    /// All of a frame's work short of rasterising. Needs no GL context.
    void Prepare();
    /// Whether the picture that the frames prepared since the last drawing make differs from that drawing.
    bool HasChanges() const { return !m_HasDrawn || !m_Damage.IsEmpty(); }
    /// Prepares a frame and draws it into the bound framebuffer, which needs neither depth nor samples. The picture
    /// has the size of `Screen`, with its bottom-left corner at `origin`.
    void Draw(Vec2i origin = {0, 0});
    /// The same for the frame prepared last.
    void DrawPrepared(Vec2i origin = {0, 0});
    /// Draws the next picture whole, as if none had been drawn before.
    void Invalidate() { m_IsKept = false; }

    /// Of the frame that was prepared last.
    int DrawCalls() const { return m_DrawCalls; }
    /// Of the frame that was drawn last: the parts of the picture that it drew again, in screen pixels.
    std::span<const Rect> DrawnAreas() const { return m_DrawnAreas; }

private:
    struct Scene;

    std::unique_ptr<Scene> m_Scene;
    std::vector<std::pair<int, OverlayPass*>> m_Overlays;
    Damage m_Damage;
    std::vector<Rect> m_DrawnAreas;
    Gl::Picture m_Picture;
    bool m_HasDrawn = false;
    /// Whether the kept picture is that of the frame drawn last.
    bool m_IsKept = false;
    bool m_HadCamera = false;
    int m_DrawCalls = 0;
};

} // namespace Engine
