/*
 * Finds taps that win from a position by a depth-first search over which vehicles have left.
 * SortByUrgency fixes one order for trying vehicles, and TapSearch::Win recurses through it,
 * leaving the winning sequence in `taps`. On a rescue board PlanTaps then prunes that sequence,
 * replaying each shortened list from the same starting position.
 */
#include "zoomjam/grid/TapPlanner.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_set>

namespace Vorn::Zoomjam {
namespace {

constexpr size_t MAX_DEAD_ENDS = 20'000;

/// Gives a vehicle, and all that must leave before it, a deadline unless they have an earlier one.
void SetDeadline(const BoardRules& rules, int vehicle, float deadline, std::vector<float>& deadlines) {
    // This also ends the recursion when vehicles stand in each other's way in a circle: one
    // already visited holds this deadline or an earlier one.
    if (deadlines[vehicle] <= deadline)
        return;
    deadlines[vehicle] = deadline;
    for (int blocker : rules.WayOf(vehicle).vehicles)
        SetDeadline(rules, blocker, deadline, deadlines);
}

Taps SortByUrgency(const BoardRules& rules) {
    std::vector<float> deadlines(rules.VehicleCount(), std::numeric_limits<float>::max());
    for (const TrainPlan& train : rules.Board().trains)
        for (int i = 0; i < rules.VehicleCount(); ++i)
            if (train.RunsOver(rules.Board().vehicles[i].listGridOverlap))
                SetDeadline(rules, i, train.countDownTime, deadlines);
    Taps order(rules.VehicleCount());
    std::iota(order.begin(), order.end(), 0);
    // Equal deadlines keep index order. Deadlines of 30, none and 10 give the order 2, 0, 1.
    std::ranges::stable_sort(order, {}, [&](int vehicle) { return deadlines[vehicle]; });
    return order;
}

/// Depth first. The vehicles that are out settle everything else about a position, so they are all that is remembered.
class TapSearch {
public:
    explicit TapSearch(const BoardRules& rules) : m_Rules(rules), m_Order(SortByUrgency(rules)) {}

    bool Win(const BoardState& state) {
        if (m_Rules.IsWon(state))
            return true;
        // Once the set is full, each position not yet won fails at once, so the whole search
        // unwinds.
        if (m_DeadEnds.size() >= MAX_DEAD_ENDS || m_DeadEnds.contains(state.isVehicleOut))
            return false;
        for (int vehicle : m_Order) {
            if (!m_Rules.CanLeave(state, vehicle))
                continue;
            BoardState next = state;
            m_Rules.Leave(next, vehicle);
            taps.push_back(vehicle);
            if (Win(next))
                return true;
            taps.pop_back();
            // Here one departure cannot spoil another, so if this one led nowhere, its
            // alternatives would not either.
            if (!m_Rules.HasMoveBarriers())
                break;
        }
        m_DeadEnds.insert(state.isVehicleOut);
        return false;
    }

    Taps taps;

private:
    const BoardRules& m_Rules;
    const Taps m_Order;
    std::unordered_set<std::vector<bool>> m_DeadEnds;
};

bool IsWinning(const BoardRules& rules, BoardState state, const Taps& taps) {
    for (int vehicle : taps) {
        if (!rules.CanLeave(state, vehicle))
            return false;
        rules.Leave(state, vehicle);
    }
    return rules.IsWon(state);
}

/// Last to first, because a tap can be needed only by those after it.
void DropNeedlessTaps(const BoardRules& rules, const BoardState& state, Taps& taps) {
    // The index is signed so that it can fall to -1 and end the loop. Erasing tap i leaves the
    // indices below it unchanged, so the walk can go on in the shortened list.
    for (auto i = std::ssize(taps) - 1; i >= 0; --i) {
        Taps fewer = taps;
        fewer.erase(fewer.begin() + i);
        if (IsWinning(rules, state, fewer))
            taps = std::move(fewer);
    }
}

} // namespace

std::optional<Taps> PlanTaps(const BoardRules& rules, const BoardState& state) {
    TapSearch search(rules);
    if (!search.Win(state))
        return std::nullopt;
    if (rules.Board().rescue)
        DropNeedlessTaps(rules, state, search.taps);
    return std::move(search.taps);
}

std::optional<Taps> PlanTaps(const BoardPlan& board) {
    return PlanTaps(BoardRules(board), BoardState(board));
}

} // namespace Vorn::Zoomjam
