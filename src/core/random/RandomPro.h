#pragma once

#include "core/random/SubtractiveGenerator.h"
#include "engine/base/Math.h"

#include <iterator>
#include <numeric>
#include <vector>

namespace Vorn {

/// A random source for content that must be the same on every play: one seed always yields one sequence.
/// Every operation takes exactly one draw unless it says otherwise.
class RandomPro {
public:
    RandomPro() = default;
    explicit RandomPro(int seed) : m_RNG(seed) {}

    int Next() { return m_RNG.Next(); }
    double NextDouble() { return m_RNG.NextDouble(); }
    bool BinaryChoice() { return m_RNG.Next(0, 2) == 1; }
    /// Both ends included.
    int RangeFromTo(int min, int max);
    /// max excluded.
    int Range(int min, int max) { return m_RNG.Next(min, max); }
    /// Both ends included.
    float Range(float min, float max);
    /// Three draws. Despite the name, a point of the cube from -1 to 1.
    Vec3 InsideUnitSphere();

    /// An index, each as likely as its weight; 0 when there are no weights.
    int WeightRandom(const std::vector<float>& weights);

    template <class Map>
    requires requires { typename Map::mapped_type; }
    typename Map::value_type WeightRandom(const Map& weights) {
        std::vector<typename Map::value_type> entries(weights.begin(), weights.end());
        std::vector<float> values;
        for (const auto& entry : entries)
            values.push_back(entry.second);
        return entries.at(WeightRandom(values));
    }

    /// Throws std::out_of_range for an empty list.
    template <class List>
    typename List::value_type Sample(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    /// A random element that passes the filter, or null. Takes the draws of a shuffle.
    template <class T, class Filter>
    const T* SampleWhere(const std::vector<T>& list, Filter filter) {
        m_ListIndex.resize(list.size());
        std::iota(m_ListIndex.begin(), m_ListIndex.end(), 0);
        Shuffle(m_ListIndex);
        for (int index : m_ListIndex)
            if (filter(list[index]))
                return &list[index];
        return nullptr;
    }

    /// One draw fewer than the list has elements.
    template <class List>
    void Shuffle(List& list) {
        m_RNG.Shuffle(list);
    }

private:
    SubtractiveGenerator m_RNG;
    std::vector<int> m_ListIndex;
};

} // namespace Vorn
