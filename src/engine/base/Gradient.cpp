/*
 * Evaluates a gradient by finding the keys on either side of a time and blending between them,
 * separately for colour and for alpha.
 */
#include "engine/base/Gradient.h"

#include "engine/base/Math.h"
#include "engine/base/Record.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, float time) {
    if (keys.empty())
        return Key().*value;
    // This is the first key later than the time: with keys at 0, 0.5 and 1, a time of 0.5 blends
    // from the second towards the third. Outside the keys, both ends are the same key.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = after == keys.begin() ? keys.front() : after[-1];
    const Key& to = after == keys.end() ? keys.back() : *after;
    return Lerp(from.*value, to.*value, InverseLerp(from.time, to.time, time));
}

} // namespace

Gradient Gradient::Between(Color start, Color end) {
    return {{{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    // The alpha inside a colour key has no effect here.
    return Sample(colorKeys, &ColorKey::color, time).WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time));
}

void Gradient::ColorKey::Describe(Fields& fields) {
    FIELDS(fields, color, time);
}

void Gradient::AlphaKey::Describe(Fields& fields) {
    FIELDS(fields, alpha, time);
}

void Gradient::Describe(Fields& fields) {
    FIELDS(fields, colorKeys, alphaKeys);
}

} // namespace Engine
