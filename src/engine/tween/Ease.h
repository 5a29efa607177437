#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The standard easing curves: after `Linear`, families of three.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 up to t = 0 and exactly 1 from t = 1; in between, the back and elastic curves overshoot.
float Evaluate(Ease ease, float t);

/// From a name as written above.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Engine
