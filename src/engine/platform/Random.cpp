/*
 * Draws numbers from the one SplitMix state that the platform holds.
 */
#include "engine/platform/Random.h"

#include "engine/base/SplitMix.h"
#include "engine/platform/host/Platform.h"

#include <cmath>

namespace Engine {
namespace {

uint32_t Next() {
    return static_cast<uint32_t>(SplitMix64(Platform::Current().randomState) >> 32);
}

} // namespace

// Scales a 32-bit draw to the span, in 64 bits because max - min can overflow an int. From 2 to 6,
// a draw of half its range gives 2 + 2 = 4. With min above max it counts down from min, and max
// stays excluded.
int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    const auto step = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    // 24 bits are what a float holds exactly, so the largest draw divides to exactly 1.
    constexpr float LARGEST = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / LARGEST;
}

void Random::SetSeed(uint64_t seed) {
    Platform::Current().randomState = seed;
}

} // namespace Engine
