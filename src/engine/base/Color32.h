#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

/// A colour as four bytes, with straight alpha. The default is opaque white.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

inline Color32 ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace Engine
