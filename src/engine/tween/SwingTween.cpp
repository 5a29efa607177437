/*
 * Moves a node's position, rotation or scale through a row of offsets and back to rest. Each maker
 * builds the offsets, and Swing launches a SwingTween over them with a getter and setter pair of
 * the node. TweenState then calls Begin once, Show at each step, and Abort when the tween is
 * killed on the way.
 */
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Swings one of a node's vectors through a list of offsets, from none back to none.
class SwingTween : public TweenState {
public:
    using Getter = Vec3 (Node::*)() const;
    using Setter = void (Node::*)(Vec3);

    SwingTween(Node& node, Getter get, Setter set, float duration, std::vector<Vec3> offsets)
        : TweenState(node, duration), m_Node(node), m_Get(get), m_Set(set), m_Offsets(std::move(offsets)) {
        // Each leg is already eased in Show, so the course as a whole runs evenly unless the
        // caller sets an ease.
        ease = Ease::Linear;
        // The zero offsets at both ends make every loop leave from the rest value and return to
        // it.
        m_Offsets.insert(m_Offsets.begin(), Vec3(0));
        m_Offsets.push_back(Vec3(0));
    }

private:
    void Begin() override { m_Rest = m_Shown = (m_Node.*m_Get)(); }

    void Show(double progress) override {
        const int legs = static_cast<int>(m_Offsets.size()) - 1;
        // With 4 legs, progress 0.625 gives place 2.5: halfway along leg 2, from offset 2 to
        // offset 3.
        const float place = Clamp01(static_cast<float>(progress)) * legs;
        // At progress 1 the place equals the number of legs; the cap keeps it on the last leg, at
        // fraction 1, instead of reading past the list.
        const int leg = std::min(static_cast<int>(place), legs - 1);
        (m_Node.*m_Set)(m_Rest + Lerp(m_Offsets[leg], m_Offsets[leg + 1], Evaluate(Ease::InOutSine, place - leg)));
        // Read back rather than remembered, because Abort compares with what the getter returns,
        // which need not be the exact value set.
        m_Shown = (m_Node.*m_Get)();
    }

    void Abort() override {
        // Whoever has placed the node since the last swing knows better.
        if ((m_Node.*m_Get)() == m_Shown)
            (m_Node.*m_Set)(m_Rest);
    }

    Node& m_Node;
    Getter m_Get;
    Setter m_Set;
    std::vector<Vec3> m_Offsets;
    Vec3 m_Rest, m_Shown;
};

Tween Swing(Node& node, SwingTween::Getter get, SwingTween::Setter set, float duration, std::vector<Vec3> offsets) {
    return Tween(TweenState::Launch(std::make_unique<SwingTween>(node, get, set, duration, std::move(offsets))));
}

int SwingCount(int vibrato, float duration) {
    // At least 1, so the fades never divide by zero. Vibrato 10 over 0.5 seconds gives 4 offsets
    // and so 5 legs.
    return std::max(static_cast<int>(vibrato * duration), 2) - 1;
}

// Sides alternate while the size fades evenly. Three offsets at elasticity 0.5 are 1, -1/3 and 1/3
// of the punch.
std::vector<Vec3> PunchOffsets(Vec3 punch, float duration, int vibrato, float elasticity) {
    std::vector<Vec3> offsets(SwingCount(vibrato, duration));
    for (size_t i = 0; i < offsets.size(); ++i)
        offsets[i] = punch * (1 - static_cast<float>(i) / offsets.size()) * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
    return offsets;
}

} // namespace

Tween Tweens::ShakePosition(Node& node, float duration, ShakeOptions options) {
    std::vector<Vec3> offsets(SwingCount(options.vibrato, duration));
    float degrees = 45;
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float stray = Random::Range(-options.randomness, options.randomness);
        // Half a turn plus the stray sends each swing roughly opposite to the last; without stray
        // they go to 225, 405 and 585 degrees.
        degrees += 180 + stray;
        const Vec3 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)),
                             std::sin(glm::radians(stray)));
        // The first offset has full strength and the last still 1/n of it; the closing zero offset
        // does the rest.
        const float fade = options.fadeOut ? 1 - static_cast<float>(i) / offsets.size() : 1;
        offsets[i] = direction * options.strength * fade;
    }
    return Swing(node, &Node::LocalPosition, &Node::SetLocalPosition, duration, std::move(offsets));
}

Tween Tweens::PunchRotation(Node& node, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Swing(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, duration,
                 PunchOffsets(degrees, duration, vibrato, elasticity));
}

Tween Tweens::PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Swing(node, &Node::LocalScale, &Node::SetLocalScale, duration,
                 PunchOffsets(punch, duration, vibrato, elasticity));
}

} // namespace Engine
