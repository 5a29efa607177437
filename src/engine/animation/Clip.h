#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a curve changes on its node. Places and turns are added to the setup pose and scales multiply it, so one clip
/// fits any layout; the others replace it.
enum class ClipProperty { Position, Rotation, Scale, Alpha, Color, Active, Sprite };

struct ClipKey {
    float time = 0;
    Vec4 value{0};
    /// How the value arrives here from the key before.
    Ease ease = Ease::InOutSine;
    /// The value of a Sprite key.
    std::string sprite;
};

/// One property of one node over time. It has at least one key, and key times never fall.
struct ClipCurve {
    /// Index into ClipSet::targets.
    size_t target = 0;
    ClipProperty property = ClipProperty::Position;
    std::vector<ClipKey> keys;

    /// The last key at or before the time, or the first key: the value of the properties that cannot blend.
    const ClipKey& KeyAt(float time) const;
    Vec4 Sample(float time) const;
};

/// A named moment that the player reports as it passes.
struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    float duration = 0;
    /// Whether it repeats as an animator's state. A skeleton is told so by its caller instead.
    bool loops = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

/// The content of one file of assets/animations.
struct ClipSet {
    /// The names of the nodes that the curves change; "." is the player's own node.
    std::vector<std::string> targets;
    std::vector<Clip> clips;
    /// A skin is a still clip that is laid over the setup pose.
    std::vector<Clip> skins;

    const Clip* FindClip(std::string_view name) const;
    const Clip* FindSkin(std::string_view name) const;
};

} // namespace Engine
