/*
 * Turns draws of the object's own generator into ranges, points and weighted picks, so the order
 * of calls decides each result.
 */
#include "core/random/RandomPro.h"

#include "core/random/RandomUtils.h"

namespace Vorn {

int RandomPro::RangeFromTo(int min, int max) {
    // Next leaves out its upper bound, so 1 to 6 asks for [1, 7).
    return m_RNG.Next(min, static_cast<int>(static_cast<unsigned>(max) + 1));
}

float RandomPro::Range(float min, float max) {
    return (max - min) * static_cast<float>(NextDouble()) + min;
}

Vec3 RandomPro::InsideUnitSphere() {
    return Vec3{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
}

int RandomPro::WeightRandom(const std::vector<float>& weights) {
    return RandomUtils::IndexAtWeight(weights, Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

} // namespace Vorn
