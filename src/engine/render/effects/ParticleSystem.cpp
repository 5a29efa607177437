/*
 * Emits, moves and draws short-lived sprites for a node. Play only sets flags; the next LateUpdate
 * runs Begin, which seeds the random sequence, reserves memory and emits the burst, and then
 * Advance moves the particles on by the frame's time. AddQuads reads the particles without
 * changing them. The capacity reserved in Begin doubles as the limit on their number, since Emit
 * does nothing once it is reached.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/space/QuadPass.h"
#include "engine/render/space/View.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// The speed up to which there is room for all that a moving node leaves behind.
constexpr float FASTEST_TRAVEL = 16;
constexpr float POP_IN_SECONDS = 0.06f;

} // namespace

void ParticleSystem::OnEnable() {
    SceneGraphic::OnEnable();
    m_Particles.clear();
    Play();
}

void ParticleSystem::Play() {
    // The start waits for the end of the frame, by when the node has been put in its place.
    m_IsEmitting = m_IsStarting = true;
}

void ParticleSystem::Begin() {
    m_LastPosition = GetNode().Position();
    // Sparks draw on a sequence of their own, so that they never change what the game's random source gives.
    m_Random += uint32_t(Time::FrameCount() * 7919 + int64_t(glm::dot(m_LastPosition, {131, 977, 53}))) +
                uint32_t(GetNode().SiblingIndex()) * 104729;
    // Room for all that can be alive at once: 10 per second and 2 per unit, with lives of up to 2
    // seconds, need (10 + 2 * 16) * 2 = 84 places besides the burst.
    const float steady = (settings.perSecond + settings.perUnit * FASTEST_TRAVEL) * settings.life.y;
    m_Particles.reserve(settings.burst + size_t(steady) + 1);
    for (int i = 0; i < settings.burst; ++i)
        Emit(m_LastPosition);
    // Runs one longest lifetime in small steps, so that the effect appears as if it had been going
    // for a while.
    for (float time = 0; settings.prewarm && time < settings.life.y; time += 0.05f)
        Advance(0.05f);
}

void ParticleSystem::LateUpdate() {
    // The flag is cleared even when emission has been stopped in the meantime, so that no late
    // start follows.
    if (std::exchange(m_IsStarting, false) && m_IsEmitting)
        Begin();
    Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        // Dividing by the drag slows a particle without ever turning it round, however long the
        // step: a drag of 2 over half a second halves the velocity.
        particle.velocity = particle.velocity / (1 + settings.drag * seconds) + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // The dead go before new ones are emitted, which frees their places. When emission is off, the
    // living still age and move to their end.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_IsEmitting)
        return;

    const Vec3 position = GetNode().Position();
    // A jump counts as no movement, so it leaves no line of particles between the two places.
    if (glm::distance(position, m_LastPosition) > TrailRenderer::JUMP_DISTANCE)
        m_LastPosition = position;
    // The fraction is carried over: 30 per second at 60 frames per second owes 0.5 a frame, so one
    // particle comes every second frame.
    m_Owed += settings.perSecond * seconds + settings.perUnit * glm::distance(position, m_LastPosition);
    const int count = int(m_Owed);
    m_Owed -= count;
    for (int i = 1; i <= count; ++i)
        Emit(Lerp(m_LastPosition, position, float(i) / count));
    m_LastPosition = position;
}

float ParticleSystem::Draw(float least, float most) {
    m_Random = m_Random * 747796405u + 2891336453u;
    // The raw state is mixed before use, and its top 24 bits, which a float holds exactly, give a
    // fraction from 0 to just below 1.
    const uint32_t mixed = (m_Random ^ m_Random >> 15) * 2246822519u;
    return Lerp(least, most, float(mixed >> 8) / (1 << 24));
}

void ParticleSystem::Emit(Vec3 origin) {
    // Growing the vector here would allocate in the middle of a frame; the particle is dropped
    // instead.
    if (m_Particles.size() == m_Particles.capacity())
        return;
    const auto inCube = [this] { return Vec3{Draw(-1, 1), Draw(-1, 1), Draw(-1, 1)}; };
    const Quat axes = GetNode().Rotation();
    Particle& particle = m_Particles.emplace_back();
    particle.position = origin + axes * (inCube() * settings.area);
    // The sign turns axes without scatter to 0, so the heading stays within the others.
    const Vec3 heading = Normalized(inCube() * glm::sign(settings.scatter));
    particle.velocity = axes * (settings.velocity + heading * settings.scatter * Draw(0.45f, 1));
    // Stopping at 0.999 keeps the index in range: with 4 colours the product stays below 4.
    if (!settings.colors.empty())
        particle.color = settings.colors[size_t(Draw(0, 0.999f) * settings.colors.size())];
    particle.life = Draw(settings.life.x, settings.life.y);
    particle.size = Draw(settings.size.x, settings.size.y);
    particle.angle = settings.spin > 0 ? Draw(0, 2 * PI) : 0;
    particle.spin = glm::radians(Draw(-settings.spin, settings.spin));
}

void ParticleSystem::AddQuads(QuadPass& pass, const View& view) {
    const float aspect = settings.sprite.Size().y / settings.sprite.Size().x;
    for (const Particle& particle : m_Particles) {
        const float spent = particle.age / particle.life;
        // Starts at 0.4 of the size and is full after 0.036 seconds.
        const float popIn = std::min(0.4f + particle.age / POP_IN_SECONDS, 1.f);
        // Growth is fast at first and then slows: halfway through its life a particle has made
        // 0.75 of the change.
        const float half = particle.size / 2 * popIn * Lerp(1.f, settings.growth, spent * (2 - spent));
        // The radius is half the width plus half the height, which covers the corners at any
        // angle.
        if (!view.Sees(particle.position, half * (1 + aspect)))
            continue;
        const float cos = std::cos(particle.angle) * half, sin = std::sin(particle.angle) * half;
        const float alpha = particle.color.a * (1 - InverseLerp(settings.fadeFrom, 1, spent));
        pass.AddSprite(settings.sprite, particle.position, view.right * cos + view.up * sin,
                       (view.up * cos - view.right * sin) * aspect, particle.color.WithAlpha(alpha), settings.additive);
    }
}

} // namespace Engine
