#pragma once

#include <cstdint>
#include <vector>

namespace Vorn::Levels {

/// Who must wait for whom among the vehicles parked so far. A board can be won exactly when this has no cycle.
class WaitGraph {
public:
    /// Vehicles, one bit each in the order of parking.
    using Set = uint64_t;
    static constexpr int CAPACITY = 64;

    /// How a newcomer would fit in.
    struct Links {
        Set waitsFor = 0;
        Set holdsUp = 0;
    };

    int Count() const { return static_cast<int>(m_Nodes.size()); }
    /// The longest chain, which is the number of rounds that the board takes.
    int Depth() const { return m_Depth; }
    /// Those that can leave at once.
    Set Free() const { return m_Free; }

    /// The longest chain that the newcomer would be part of, or 0 when it would close a cycle.
    int ChainThrough(const Links& links) const;

    void Add(const Links& links);

private:
    struct Node {
        /// Directly or through others.
        Set holdsUp = 0;
        /// The longest chains that end and that start here, both counting this vehicle.
        int before = 1;
        int after = 1;
    };

    std::vector<Node> m_Nodes;
    Set m_Free = 0;
    int m_Depth = 0;
};

} // namespace Vorn::Levels
