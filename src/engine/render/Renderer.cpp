#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/space/MeshPass.h"
#include "engine/render/space/QuadPass.h"
#include "engine/render/space/ShadowPass.h"
#include "engine/render/space/View.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int SAMPLES = 4;

/// One triangle, for the passes to draw where nothing is seen.
Mesh StandInMesh() {
    Mesh mesh;
    mesh.vertices.resize(3);
    mesh.indices = {0, 1, 2};
    mesh.layer = Mesh::Layer::Ground;
    return mesh;
}

} // namespace

struct Renderer::Scene {
    int Prepare() {
        view = View(*camera);
        shadows.Begin(view);
        meshes.Prepare(view, shadows);
        quads.Prepare(view);
        return meshes.DrawCalls() + shadows.DrawCalls() + quads.DrawCalls();
    }

    void Draw(Vec2i origin) {
        target.Begin(Screen::Width(), Screen::Height(), SAMPLES);
        glClearColor(camera->background.r, camera->background.g, camera->background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        meshes.Draw(view, Mesh::Layer::Ground);
        shadows.Draw(view);
        meshes.Draw(view, Mesh::Layer::Prop);
        quads.Draw(view);
        glDisable(GL_DEPTH_TEST);
        target.Resolve(origin);
        warmed = WARM_PIECES;
    }

    /// Makes one piece of what the first frame of a scene would otherwise stop to make: the target with its samples,
    /// or a pass's program with the work that the driver does at its first draw. Each pass draws a stand-in that
    /// falls outside the picture, through the target, which is then copied into the framebuffer as a real frame is.
    void Warm(Vec2i origin) {
        if (warmed == WARM_PIECES)
            return;
        View nowhere;
        nowhere.viewProjection = Mat4(0);
        target.Begin(Screen::Width(), Screen::Height(), SAMPLES);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        switch (warmed++) {
        case 1: meshes.DrawStandIn(nowhere, standIn); break;
        case 2:
            shadows.Begin(nowhere);
            shadows.Add(std::array<Vec3, 3>{Axis::RIGHT, Axis::UP, Axis::FORWARD}, Mat4(1));
            shadows.Draw(nowhere);
            break;
        case 3:
            quads.AddPicture({}, Atlas::WHITE_PAGE);
            quads.Draw(nowhere);
            break;
        }
        glDisable(GL_DEPTH_TEST);
        target.Resolve(origin);
    }

    static constexpr int WARM_PIECES = 4;

    const Camera* camera = nullptr;
    View view;
    MeshPass meshes;
    ShadowPass shadows;
    QuadPass quads;
    Gl::Target target;
    const Mesh standIn = StandInMesh();
    int warmed = 0;
};

Renderer::Renderer() : m_Scene(std::make_unique<Scene>()) {}

Renderer::~Renderer() = default;

void Renderer::AddOverlay(OverlayPass& overlay, int order) {
    const auto place = std::ranges::upper_bound(m_Overlays, order, {}, [](const auto& entry) { return entry.first; });
    m_Overlays.emplace(place, order, &overlay);
}

void Renderer::RemoveOverlay(OverlayPass& overlay) {
    std::erase_if(m_Overlays, [&](const auto& entry) { return entry.second == &overlay; });
}

void Renderer::Prepare() {
    m_Scene->camera = Camera::Current();
    m_DrawCalls = m_Scene->camera ? m_Scene->Prepare() : 0;
    for (const auto& [order, overlay] : m_Overlays)
        m_DrawCalls += overlay->Prepare();
}

void Renderer::Draw(Vec2i origin) {
    Prepare();
    glDisable(GL_SCISSOR_TEST);
    // The first frame is shown as soon as it can be. While no scene is shown after it, the scene's first frame is
    // made ready, so that it comes as soon as any other.
    if (!m_Scene->camera && std::exchange(m_HasDrawn, true))
        m_Scene->Warm(origin);
    if (!m_Scene->camera || origin != Vec2i(0)) {
        glClearColor(0.137f, 0.188f, 0.29f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (m_Scene->camera)
        m_Scene->Draw(origin);
    glViewport(origin.x, origin.y, Screen::Width(), Screen::Height());
    for (const auto& [order, overlay] : m_Overlays)
        overlay->Draw();
}

} // namespace Engine
