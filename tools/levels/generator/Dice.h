#pragma once

#include <cstdint>
#include <iterator>

namespace Vorn::Levels {

/// The generator's only source of chance. It is plain integer arithmetic, unlike the standard distributions, so that
/// a seed gives the same level with every compiler. For the same reason no expression rolls twice.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_State(seed) {}

    /// From 0 to `count` - 1.
    int Below(int count) {
        m_State = m_State * 6364136223846793005ull + 1442695040888963407ull;
        const uint64_t mixed = (m_State ^ (m_State >> 31)) * 0x9E3779B97F4A7C15ull;
        return static_cast<int>((mixed >> 32) * count >> 32);
    }

    /// Both ends included.
    int Between(int low, int high) { return low + Below(high - low + 1); }

    bool Chance(int percent) { return Below(100) < percent; }

    template <typename List>
    const auto& Pick(const List& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

private:
    uint64_t m_State;
};

} // namespace Vorn::Levels
