#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/space/MeshPass.h"
#include "engine/render/space/QuadPass.h"
#include "engine/render/space/ShadowPass.h"
#include "engine/render/space/View.h"
#include "engine/scene/Global.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr int SAMPLES = 4;
constexpr Color BARS = {0.137f, 0.188f, 0.29f, 1};

void Scissor(const Rect& area) {
    glScissor(int(area.x), int(area.y), int(area.width), int(area.height));
}

/// One triangle, for the passes to draw where nothing is seen.
std::shared_ptr<const Mesh> StandInMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(3);
    mesh->indices = {0, 1, 2};
    mesh->layer = Mesh::Layer::Ground;
    return mesh;
}

} // namespace

struct Renderer::Scene {
    int Prepare(Damage& damage) {
        const View previous = view;
        view = View(*camera);
        if (!(view == previous) || camera->background != background)
            damage.AddWhole();
        background = camera->background;
        shadows.Begin(view);
        meshes.Prepare(view, shadows, damage);
        shadows.FindDamage(view, damage);
        quads.Prepare(view, damage);
        return meshes.DrawCalls() + shadows.DrawCalls() + quads.DrawCalls();
    }

    /// Leaves the framebuffer that was bound before bound again, with the area of the scene copied into it. Each area
    /// is copied as soon as it is drawn: the software rasteriser may disturb the samples just outside a scissor, where
    /// an area drawn before could lie.
    void Draw(const Rect& area, Vec2i origin) {
        target.Begin(Screen::Width(), Screen::Height(), SAMPLES);
        glClearColor(background.r, background.g, background.b, 1);
        glEnable(GL_SCISSOR_TEST);
        Scissor(area);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        meshes.Draw(view, Mesh::Layer::Ground);
        shadows.Draw(view);
        meshes.Draw(view, Mesh::Layer::Prop);
        quads.Draw(view);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        target.Resolve({&area, 1}, origin);
        warmed = WARM_PIECES;
    }

    /// Makes one piece of what the first frame of a scene would otherwise stop to make: the target with its samples,
    /// or a pass's program with the work that the driver does at its first draw. Each pass draws a stand-in that
    /// falls outside the picture, through the target, which is then copied into the framebuffer as a real frame is.
    /// False when all is made.
    bool Warm() {
        if (warmed == WARM_PIECES)
            return false;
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
        const Rect whole{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        target.Resolve({&whole, 1}, {0, 0});
        return true;
    }

    static constexpr int WARM_PIECES = 4;

    const Camera* camera = nullptr;
    View view;
    Color background;
    MeshPass meshes;
    ShadowPass shadows;
    QuadPass quads;
    Gl::Target target;
    const std::shared_ptr<const Mesh> standIn = StandInMesh();
    int warmed = 0;
};

Renderer::Renderer() : m_Scene(std::make_unique<Scene>()) {
    m_DrawnAreas.reserve(Damage::MOST_AREAS);
}

Renderer::~Renderer() = default;

void Renderer::AddOverlay(OverlayPass& overlay, int order) {
    const auto place = std::ranges::upper_bound(m_Overlays, order, {}, [](const auto& entry) { return entry.first; });
    m_Overlays.emplace(place, order, &overlay);
    m_Damage.AddWhole();
}

void Renderer::RemoveOverlay(OverlayPass& overlay) {
    std::erase_if(m_Overlays, [&](const auto& entry) { return entry.second == &overlay; });
    m_Damage.AddWhole();
}

void Renderer::Prepare() {
    // The first frame is drawn whole, and then nothing need be compared.
    if (!m_HasDrawn)
        m_Damage.AddWhole();
    m_Scene->camera = Camera::Current();
    if (std::exchange(m_HadCamera, m_Scene->camera != nullptr) != m_HadCamera)
        m_Damage.AddWhole();
    m_DrawCalls = m_Scene->camera ? m_Scene->Prepare(m_Damage) : 0;
    for (const auto& [order, overlay] : m_Overlays)
        m_DrawCalls += overlay->Prepare(m_Damage);
}

void Renderer::Draw(Vec2i origin) {
    Prepare();
    DrawPrepared(origin);
}

void Renderer::DrawPrepared(Vec2i origin) {
    glDisable(GL_SCISSOR_TEST);
    // The first frame is shown as soon as it can be. While no scene is shown after it, the scene's first frame is
    // made ready, a piece a frame, so that it comes as soon as any other; then the pages that its screens asked for
    // ahead. What is drawn for that goes into the framebuffer, which the kept picture or the frame drawn whole then
    // covers.
    if (!m_Scene->camera && m_HasDrawn && !m_Scene->Warm())
        Global<Atlas>().LoadOneAhead();
    if (origin != Vec2i(0)) {
        glClearColor(BARS.r, BARS.g, BARS.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The first frame keeps no picture: its first copy would hold that frame back while the driver makes what such a
    // copy needs. Nor does a frame so changed that it is drawn whole, as the next is likely to be drawn whole too.
    const bool isStale = !m_HasDrawn || m_Picture.Prepare(Screen::Width(), Screen::Height()) || !m_IsKept;
    if (isStale)
        m_Damage.AddWhole();
    // Each area of the scene ends in a copy that waits for the rasteriser, and a frame that waits often takes longer
    // than one drawn whole; the scene is drawn again in one area.
    const std::span<const Rect> areas = m_Damage.Areas(Screen::Size(), m_Scene->camera ? 1 : Damage::MOST_AREAS);
    m_DrawnAreas.assign(areas.begin(), areas.end());
    const bool isWhole = m_Damage.IsWhole();
    if (!isWhole)
        m_Picture.Show(origin);
    for (const Rect& area : areas) {
        if (m_Scene->camera)
            m_Scene->Draw(area, origin);
        glViewport(origin.x, origin.y, Screen::Width(), Screen::Height());
        if (!isWhole) {
            glEnable(GL_SCISSOR_TEST);
            Scissor(area.Moved(origin));
        }
        if (!m_Scene->camera) {
            glClearColor(BARS.r, BARS.g, BARS.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const auto& [order, overlay] : m_Overlays)
            overlay->Draw(area);
        glDisable(GL_SCISSOR_TEST);
    }
    m_IsKept = m_HasDrawn && (isStale || !isWhole);
    if (m_IsKept)
        m_Picture.Keep(areas, origin);
    m_Damage.Clear();
    m_HasDrawn = true;
}

} // namespace Engine
