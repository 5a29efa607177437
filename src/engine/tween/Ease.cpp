/*
 * Computes easing curves from a table with one "In" curve per family. `Evaluate` mirrors that
 * curve for the other two sides, and `ParseEase` matches names against the same table. Both number
 * the curves by threes, so `FAMILIES` must keep the order of `Ease`.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace Engine {
namespace {

float BounceIn(float t) {
    // Four parabolic hops, measured back from the end in units of the last one's fall.
    const float u = (1 - t) * 2.75f;
    // A hop peaks at `halfWidth` squared and is 0 at both its ends. For t = 0.5, u is 1.375, which
    // falls in the second hop and gives 0.25 - 0.0156 = 0.234.
    const auto hop = [u](float middle, float halfWidth) { return halfWidth * halfWidth - (u - middle) * (u - middle); };
    return u < 1 ? hop(0, 1) : u < 2 ? hop(1.5f, 0.5f) : u < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

/// A family is its "In" curve; the other two are mirror images of it.
struct Family {
    std::string_view name;
    float (*in)(float t);
};

constexpr Family FAMILIES[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * PI / 0.3f); }},
    {"Back", [](float t) { return t * t * (t + 1.70158f * (t - 1)); }},
    {"Bounce", BounceIn},
};

} // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // `Linear` takes number 0, hence the 1. `OutQuad` is 5, so its index 4 gives family 1 and side
    // 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = FAMILIES[index / 3].in;
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear")
        return Ease::Linear;
    int index = 0;
    for (const Family& family : FAMILIES) {
        for (std::string_view side : {"In", "Out", "InOut"}) {
            ++index;
            // "InOutQuad" starts with "In" as well, but the remaining "OutQuad" is no family, so
            // the search goes on.
            if (name.starts_with(side) && name.substr(side.size()) == family.name)
                return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

} // namespace Engine
