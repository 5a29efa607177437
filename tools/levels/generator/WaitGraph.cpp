/*
 * Keeps, as bit sets, who holds up whom both directly and through others, so that a newcomer's
 * cycle test and chain length are read from the stored nodes instead of searched for. ChainThrough
 * rates a candidate without changing anything, while Add stores it and updates the sets, the free
 * vehicles and the chain lengths. Add does not test for a cycle, so links for which ChainThrough
 * gives 0 must not reach it.
 */
#include "levels/generator/WaitGraph.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Vorn::Levels {
namespace {

template <typename Visit>
void ForEach(WaitGraph::Set set, Visit visit) {
    for (; set != 0; set &= set - 1)
        visit(std::countr_zero(set));
}

} // namespace

int WaitGraph::ChainThrough(const Links& links) const {
    Set heldUp = links.holdsUp;
    int before = 0;
    int after = 0;
    ForEach(links.holdsUp, [&](int i) {
        heldUp |= m_Nodes[i].holdsUp;
        after = std::max(after, m_Nodes[i].after);
    });
    if (heldUp & links.waitsFor)
        return 0;
    ForEach(links.waitsFor, [&](int i) { before = std::max(before, m_Nodes[i].before); });
    return before + 1 + after;
}

void WaitGraph::Add(const Links& links) {
    // The shift is defined only while fewer than CAPACITY vehicles are stored.
    const Set self = Set{1} << Count();
    Node added{links.holdsUp};
    ForEach(links.holdsUp, [&](int i) { added.holdsUp |= m_Nodes[i].holdsUp; });
    // Passes the newcomer on to indirect holders too: if A holds up B and the newcomer waits for
    // B, both A and B gain it and those behind it.
    for (int i = 0; i < Count(); ++i)
        if ((m_Nodes[i].holdsUp | Set{1} << i) & links.waitsFor)
            m_Nodes[i].holdsUp |= self | added.holdsUp;
    m_Nodes.push_back(added);
    m_Free = (m_Free & ~links.holdsUp) | (links.waitsFor == 0 ? self : 0);

    // A vehicle holds up more vehicles than any of those does, so that count puts every chain in order.
    std::vector<int> order(m_Nodes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int i) { return std::popcount(m_Nodes[i].holdsUp); });
    for (int i : order)
        ForEach(m_Nodes[i].holdsUp,
                [&](int j) { m_Nodes[i].after = std::max(m_Nodes[i].after, m_Nodes[j].after + 1); });
    std::ranges::reverse(order);
    for (int i : order) {
        ForEach(m_Nodes[i].holdsUp,
                [&](int j) { m_Nodes[j].before = std::max(m_Nodes[j].before, m_Nodes[i].before + 1); });
        m_Depth = std::max(m_Depth, m_Nodes[i].before);
    }
}

} // namespace Vorn::Levels
