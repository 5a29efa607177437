/*
 * Draws a burst of paper scraps that lasts 3.6 seconds. Play picks the random values of each scrap
 * once; after that Update only moves a shared clock on and asks for a new mesh, and AddScrap works
 * out the pose from that clock. A non-empty list of scraps is what counts as playing, so clearing
 * the list ends the show.
 */
#include "ui/effects/Confetti.h"

#include "engine/scene/Time.h"

#include <cmath>
#include <random>

namespace Vorn {
namespace {

constexpr size_t SCRAP_COUNT = 130;
constexpr float DURATION = 3.6f;
constexpr float FADE_TIME = 0.7f;
/// How quickly the air stops the shot.
constexpr float DRAG = 4.5f;
constexpr float FLUTTER = 22;
constexpr float SCRAP_LENGTH = 46;

} // namespace

void Confetti::Play() {
    // A source of its own, so that a decoration does not shift the game's random draws.
    std::minstd_rand source(static_cast<uint32_t>(Time::FrameCount()) + 1);
    auto between = [&source](float least, float most) { return std::uniform_real_distribution(least, most)(source); };
    m_Scraps.clear();
    for (size_t i = 0; i < SCRAP_COUNT; ++i) {
        // Even scraps start on the left and odd ones on the right: 0.5 - 0.52 gives -0.02 and 0.5
        // + 0.52 gives 1.02, just outside either edge. The reach takes the opposite sign, so both
        // sides shoot inwards.
        const float side = i % 2 == 0 ? -1 : 1;
        m_Scraps.push_back({.sprite = sprites[source() % sprites.size()],
                            .color = colors[source() % colors.size()],
                            .start = {0.5f + 0.52f * side, 0.3f},
                            .reach = {-side * between(0.04f, 0.75f), between(0.25f, 0.85f)},
                            .delay = between(0, 0.3f),
                            .fallSpeed = between(0.16f, 0.3f),
                            .spin = between(-5, 5),
                            .tumble = between(6, 13)});
    }
    m_Time = 0;
}

void Confetti::Update() {
    if (!IsPlaying())
        return;
    m_Time += Time::Delta();
    if (m_Time >= DURATION)
        m_Scraps.clear();
    // Needed after the clear as well, or the last scraps would stay on screen.
    MarkDirty();
}

void Confetti::OnDisable() {
    m_Scraps.clear();
    MarkDirty();
}

void Confetti::BuildMesh(UIMesh& mesh, const Rect& rect) {
    for (const Scrap& scrap : m_Scraps)
        AddScrap(mesh, rect, scrap);
}

void Confetti::AddScrap(UIMesh& mesh, const Rect& rect, const Scrap& scrap) const {
    // Until its delay has passed, a scrap waits at its start.
    const float age = std::max(m_Time - scrap.delay, 0.0f);
    // Fast at first, then easing towards 1: at an age of 0.5 seconds it is 1 - exp(-2.25), about
    // 0.89.
    const float shot = 1 - std::exp(-DRAG * age);
    const Vec2 place = scrap.start + scrap.reach * shot - Vec2(0, scrap.fallSpeed * age);
    // The flutter is added after the scaling, so it stays 22 units to either side in a rectangle
    // of any size.
    const Vec2 centre = rect.Min() + place * rect.Size() + Vec2(FLUTTER * std::sin(scrap.tumble * age / 2), 0);

    // Squeezing one axis reads as turning over, and so does a darker back.
    const float facing = std::cos(scrap.tumble * age);
    const Vec2 across(std::cos(scrap.spin * age), std::sin(scrap.spin * age));
    const Affine2 pose{across, Vec2(-across.y, across.x) * facing, centre};
    // The alpha is full until 2.9 seconds and reaches zero at 3.6; at 3.25 it is one half.
    const Color color = (scrap.color * (facing < 0 ? 0.85f : 1)).WithAlpha(Clamp01((DURATION - m_Time) / FADE_TIME));

    const Vec2 size = scrap.sprite.Size() * (SCRAP_LENGTH / scrap.sprite.Size().y);
    // Centred on the origin, so that the pose turns the scrap about its own middle.
    UIQuad quad = MakeQuad(Rect::FromCorners(-size / 2.0f, size / 2.0f), scrap.sprite.Uv(), ToBytes(color));
    for (UIVertex& vertex : quad)
        vertex.position = pose(vertex.position);
    mesh.SetPage(scrap.sprite.Page());
    mesh.AddQuad(quad);
}

} // namespace Vorn
