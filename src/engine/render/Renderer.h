#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace Engine {

/// Something drawn flat over the scene, such as the canvases.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    /// Does the frame's CPU work, with no GL context, and returns how many draw calls it leads to.
    virtual int Prepare() = 0;
    /// Draws what was prepared into the bound framebuffer. The viewport is set; depth test and culling are off.
    virtual void Draw() = 0;
};

/// Draws the world: the scene through the current camera, then the overlays. Reach it with `Global<Renderer>()`.
/// It touches GL only in `Draw`, and the context must then outlive the world.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Lower orders are drawn first. An overlay removes itself before it goes.
    void AddOverlay(OverlayPass& overlay, int order = 0);
    void RemoveOverlay(OverlayPass& overlay);

    /// All of a frame's work short of rasterising. Needs no GL context.
    void Prepare();
    /// Prepares a frame and draws it into the bound framebuffer, which needs neither depth nor samples. The picture
    /// has the size of `Screen`, with its bottom-left corner at `origin`.
    void Draw(Vec2i origin = {0, 0});
    /// Of the frame that was prepared last.
    int DrawCalls() const { return m_DrawCalls; }

private:
    struct Scene;

    std::unique_ptr<Scene> m_Scene;
    std::vector<std::pair<int, OverlayPass*>> m_Overlays;
    int m_DrawCalls = 0;
    bool m_HasDrawn = false;
};

} // namespace Engine
