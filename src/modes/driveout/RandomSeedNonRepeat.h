/*
 * Deals the numbers of a range in an order fixed by the seed, as from a shuffled pack.
 */
#pragma once

#include "core/random/SubtractiveGenerator.h"

#include <vector>

namespace Vorn::DriveOut {

/// Draws each number of a range once, both ends included, and then starts over.
class RandomSeedNonRepeat {
public:
    RandomSeedNonRepeat(int seed, int minRange, int maxRange) : minRange(minRange), maxRange(maxRange), m_Random(seed) {
        Initialize();
    }

    void Initialize() {
        generatedNumbers.clear();
        for (int number = minRange; number <= maxRange; ++number)
            generatedNumbers.push_back(number);
    }

    int GetRandomSeedNonRepeat() {
        // With the range 0 to 2, three draws give 0, 1 and 2 in some order and the fourth refills
        // the list. The refill does not restart the generator, so the next round may come in
        // another order.
        if (generatedNumbers.empty())
            Initialize();
        const int index = m_Random.Next(static_cast<int>(generatedNumbers.size()));
        const int number = generatedNumbers.at(index);
        generatedNumbers.erase(generatedNumbers.begin() + index);
        return number;
    }

private:
    std::vector<int> generatedNumbers;
    int minRange, maxRange;
    SubtractiveGenerator m_Random;
};

} // namespace Vorn::DriveOut
