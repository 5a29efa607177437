/*
 * Small numeric helpers, plus index picks by ratio or by exclusion. Remap chains InvLerp into
 * Lerp, and the int ratio overload converts its list and forwards to the float one. The picks draw
 * from the engine's global random, so SetRandomSeed has to run before them where a repeatable
 * result is wanted.
 */
#include "core/random/MathHelper.h"

#include "core/random/RandomUtils.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Vorn::MathHelper {

float Lerp(float from, float to, float rel) {
    return to * rel + (1 - rel) * from;
}

float InvLerp(float from, float to, float value) {
    return (value - from) / (to - from);
}

float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value) {
    return Lerp(targetFrom, targetTo, InvLerp(origFrom, origTo, value));
}

int ClampInt(int value, int min, int max) {
    return std::min(std::max(value, min), max);
}

int RepeatInt(int from, int to, int value) {
    // Both ends count, so 1 to 3 holds three values and 5 becomes 1 + 4 % 3 = 2. The 64-bit type
    // keeps the differences from overflowing. The count is 0 when to is one below from, and %
    // would then divide by zero.
    const int64_t count = int64_t{to} - from + 1;
    return count == 0 ? value : static_cast<int>(from + (int64_t{value} - from) % count);
}

int RepeatInt(int length, int value) {
    return RepeatInt(0, length, value);
}

Vec3 MultiplyVector(Vec3 a, Vec3 b) {
    return a * b;
}

Vec3 DivideVector(Vec3 a, Vec3 b) {
    return a / b;
}

void SetRandomSeed(int seed) {
    Random::SetSeed(static_cast<uint64_t>(seed));
}

int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength) {
    return GetRandomIndexByRatioList(std::vector<float>(ratio.begin(), ratio.end()), itemLength);
}

int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength) {
    const float drawn = Random::Range(0.0f, std::max(std::accumulate(ratio.begin(), ratio.end(), 0.0f), 0.0f));
    float sum = 0;
    for (size_t index = 0; index < ratio.size(); ++index) {
        // Without this skip, a draw of exactly 0 from {0, 2, 3} would pick index 0 instead of 1.
        if (ratio[index] <= 0)
            continue;
        sum += ratio[index];
        if (drawn <= sum)
            return static_cast<int>(index);
    }
    return Random::Range(0, itemLength);
}

int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount) {
    std::vector<int> unused;
    for (int index = 0; index < itemCount; ++index)
        if (std::ranges::find(listUsed, index) == listUsed.end())
            unused.push_back(index);
    return RandomUtils::Sample(unused);
}

int RoundCeilToInt(float value) {
    // 2.5 leaves 0.5 and becomes 3; -2.5 leaves -0.5 and goes to nearbyint, -2 in the default
    // rounding mode.
    const float whole = std::trunc(value);
    return static_cast<int>(value - whole == 0.5f ? whole + 1 : std::nearbyint(value));
}

int RoundCeilToIntGreaterZero(float value) {
    const int rounded = RoundCeilToInt(value);
    return rounded == 0 ? 1 : rounded;
}

} // namespace Vorn::MathHelper
