#pragma once

#include "core/random/SubtractiveGenerator.h"

#include <cstddef>
#include <vector>

/// Sampling and shuffling on the engine's global random or on one shared generator.
/// Sampling an empty list throws std::out_of_range.
namespace Vorn::RandomUtils {

/// The shared generator, unseeded until SampleWithSeed replaces it.
SubtractiveGenerator& Rng();

/// An index below count, from the engine's global random.
int Index(size_t count);
/// The first index at which the running total of the weights exceeds `weight`; 0 when none does.
int IndexAtWeight(const std::vector<float>& weights, float weight);
int WeightRandom(const std::vector<float>& weights);

template <class List>
typename List::value_type Sample(const List& list) {
    return list.at(Index(list.size()));
}

/// Always the same element for one seed. A later Shuffle continues that seed's sequence.
template <class List>
typename List::value_type SampleWithSeed(const List& list, int seed) {
    Rng() = SubtractiveGenerator(seed);
    return list.at(Rng().Next(static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
    Rng().Shuffle(list);
}

} // namespace Vorn::RandomUtils
