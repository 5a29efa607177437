#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/space/SceneGraphic.h"

#include <vector>

namespace Engine {

/// What a particle system gives off. A Vec2 is a range to draw from; vectors are in the node's axes, but `gravity` is
/// in the world's.
struct ParticleSettings {
    Sprite sprite;
    /// How many come at once when it starts, each second, and for each unit that the node travels.
    int burst = 0;
    float perSecond = 0;
    float perUnit = 0;
    Vec2 life{0.5f, 0.8f};
    /// The width at birth, and what it is multiplied by at the end.
    Vec2 size{0.3f, 0.5f};
    float growth = 1;
    /// Half the size of the box in which they are born.
    Vec3 area{0};
    Vec3 velocity{0};
    /// The radii of an ellipsoid of speeds that are added at random.
    Vec3 scatter{0};
    Vec3 gravity{0};
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// The most degrees a second, either way; a spinning particle also starts at any angle.
    float spin = 0;
    /// One is drawn for each particle; none means white.
    std::vector<Color> colors;
    /// The share of its life after which a particle starts to fade.
    float fadeFrom = 0.5f;
    bool additive = false;
    /// Starts as if it had long been running.
    bool prewarm = false;
};

/// Sprites that face the camera and live in world space. It plays whenever it is switched on.
class ParticleSystem : public SceneGraphic {
public:
    ParticleSettings settings;

    /// Gives off the burst and goes on emitting.
    void Play();
    /// Emits no more; what is in the air lives out its time.
    void Stop() { m_IsEmitting = false; }
    bool IsEmitting() const { return m_IsEmitting; }
    int Count() const { return int(m_Particles.size()); }

    bool HasQuads() const override { return !m_Particles.empty(); }
    void AddQuads(QuadPass& pass, const View& view) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age;
        float life;
        float size;
        float angle;
        float spin;
    };

    void Begin();
    void Advance(float seconds);
    void Emit(Vec3 origin);
    float Draw(float least, float most);

    std::vector<Particle> m_Particles;
    Vec3 m_LastPosition;
    float m_Owed = 0;
    uint32_t m_Random = 0;
    bool m_IsEmitting = false;
    bool m_IsStarting = false;
};

} // namespace Engine
