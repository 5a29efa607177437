/*
 * Finds clips by name and reads the value of a curve at a given time.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace Engine {

namespace {

const Clip* FindByName(const std::vector<Clip>& clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace

const ClipKey& ClipCurve::KeyAt(float time) const {
    // Of several keys at the same time the last one wins, which makes a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    return next == keys.begin() ? *next : *(next - 1);
}

Vec4 ClipCurve::Sample(float time) const {
    const ClipKey& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time)
        return from.value;
    const ClipKey& to = *(&from + 1);
    // The next key is later than `time`, so the divisor is above zero. From 0 at 0 s to 90 at 0.3
    // s, 0.15 s gives the ease 0.5.
    return glm::mix(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
}

const Clip* ClipSet::FindClip(std::string_view name) const {
    return FindByName(clips, name);
}

const Clip* ClipSet::FindSkin(std::string_view name) const {
    return FindByName(skins, name);
}

} // namespace Engine
