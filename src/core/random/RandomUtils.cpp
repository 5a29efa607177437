/*
 * Index and WeightRandom draw from the engine's global random, while Rng hands out one shared
 * generator with a sequence of its own.
 */
#include "core/random/RandomUtils.h"

#include "engine/platform/Random.h"
#include "engine/scene/Global.h"

#include <numeric>

namespace Vorn::RandomUtils {

SubtractiveGenerator& Rng() {
    return Global<SubtractiveGenerator>();
}

int Index(size_t count) {
    return Random::Range(0, static_cast<int>(count));
}

int IndexAtWeight(const std::vector<float>& weights, float weight) {
    float total = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        total += weights[index];
        // Strictly less, so a weight of 0 is passed over: {0, 2, 3} with 0 gives index 1.
        if (weight < total)
            return static_cast<int>(index);
    }
    return 0;
}

int WeightRandom(const std::vector<float>& weights) {
    return IndexAtWeight(weights, Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

} // namespace Vorn::RandomUtils
