/*
 * Records where the node has been as a short list of ageing points and draws them as a ribbon of
 * joined quads. LateUpdate ages, drops and adds points; AddQuads gives each point two edge
 * vertices, whose width, alpha and place on the sprite follow from its age.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/space/QuadPass.h"
#include "engine/render/space/View.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr size_t MOST_POINTS = 48;
constexpr float POINT_SPACING = 0.2f;

} // namespace

void TrailRenderer::OnEnable() {
    SceneGraphic::OnEnable();
    m_Points.clear();
    m_Points.reserve(MOST_POINTS);
}

void TrailRenderer::LateUpdate() {
    const Vec3 position = GetNode().Position();
    for (Point& point : m_Points)
        point.age += Time::Delta();
    if (m_Points.empty() || glm::distance(position, m_Points.back().position) > JUMP_DISTANCE)
        m_Points.assign(1, {position, 0});
    // The oldest point outlives its time while its neighbour is young, since the piece between
    // them still shows. Dropping at 48 leaves room for the push below.
    while (m_Points.size() > 1 && (m_Points[1].age >= seconds || m_Points.size() == MOST_POINTS))
        m_Points.erase(m_Points.begin());

    const size_t count = m_Points.size();
    if (position == m_Points.back().position) {
        // A lone point stays fresh, so the trail starts at full strength when the node sets off.
        if (count == 1)
            m_Points[0].age = 0;
    } else if (count > 1 && glm::distance(m_Points[count - 2].position, m_Points.back().position) < POINT_SPACING) {
        m_Points.back() = {position, 0};
    } else {
        m_Points.push_back({position, 0});
    }
}

void TrailRenderer::AddQuads(QuadPass& pass, const View& view) {
    const Vec2 low = sprite.Uv().Min(), high = sprite.Uv().Max();
    QuadPass::Quad quad;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const Vec3 along = m_Points[std::min(i + 1, m_Points.size() - 1)].position - m_Points[i ? i - 1 : 0].position;
        const float spent = Clamp01(m_Points[i].age / seconds);
        const Vec3 side = Normalized(glm::cross(view.lighting.up, along)) * (width / 2 * Lerp(1.f, endWidth, spent));
        const Color faded = color.WithAlpha(color.a * (1 - spent * spent));
        const float v = Lerp(high.y, low.y, spent);
        // The last pair of vertices becomes the start of this quad, so neighbours share an edge;
        // the first round has no such pair and draws nothing.
        quad[0] = quad[1];
        quad[3] = quad[2];
        quad[1] = {m_Points[i].position - side, {low.x, v}, faded};
        quad[2] = {m_Points[i].position + side, {high.x, v}, faded};
        if (i > 0)
            pass.AddPicture(quad, sprite.Page());
    }
}

} // namespace Engine
