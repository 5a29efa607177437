#pragma once

#include "core/Vorn.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Vorn {

/// Knuth's subtractive generator. Level looks and rewards depend on its exact sequence, so no step of it may change.
class SubtractiveGenerator {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    /// Seeded from the engine's global random.
    SubtractiveGenerator();
    explicit SubtractiveGenerator(int32_t seed);

    /// In [0, MBIG).
    int32_t Next();
    /// In [0, max). Throws std::invalid_argument when max is negative.
    int32_t Next(int32_t max);
    /// In [min, max); min when both are equal. Throws std::invalid_argument when min is greater than max.
    int32_t Next(int32_t min, int32_t max);
    /// In [0, 1).
    double NextDouble();

    /// The first draw picks the element that ends up last.
    template <class List>
    void Shuffle(List& list) {
        for (auto count = static_cast<int32_t>(list.size()); count > 1;) {
            const int32_t picked = Next(count--);
            std::swap(list[picked], list[count]);
        }
    }

private:
    std::array<int32_t, 56> seedArray{};
    int32_t inext = 0;
    int32_t inextp = 21;
};

} // namespace Vorn
