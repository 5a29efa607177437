#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/space/MeshPass.h"
#include "engine/render/space/QuadPass.h"
#include "engine/render/space/ShadowPass.h"
#include "engine/render/space/View.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int SAMPLES = 4;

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
    }

    const Camera* camera = nullptr;
    View view;
    MeshPass meshes;
    ShadowPass shadows;
    QuadPass quads;
    Gl::Target target;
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
