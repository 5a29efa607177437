/*
 * Searches breadth first for moves that clear a board. Each Line pairs a board with the moves that
 * led to it; cars that can leave are driven off before the state is compared with those seen, and
 * Branch then copies the line once for each slide or press. Lines wait in a queue, so those with
 * fewer slides and presses are looked at first.
 */
#include "modes/unpuzzle/grid/MovePlanner.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace Vorn::Unpuzzle {
namespace {

struct Line {
    CarPark park;
    Moves moves;

    // After three cars leave together in round 0, the next move gets round 1.
    int NextRound() const { return moves.empty() ? 0 : moves.back().round + 1; }

    void Drive(int car, Move::Kind kind, int round) {
        // The cell is noted before the drive, which may change it.
        moves.push_back({kind, park.Cars()[car].cell, round});
        park.Drive(car);
    }

    void Press(int rotator) {
        moves.push_back({Move::Press, park.Rotators()[rotator], NextRound()});
        park.Press(rotator);
    }

    void LetFreeCarsLeave() {
        std::vector<int> free;
        do {
            // The free cars are listed before any is driven, so that one round holds only those
            // that were free at its start. Their going may free others, hence another pass until
            // none is found.
            free.clear();
            for (int car = 0; car < std::ssize(park.Cars()); ++car)
                if (park.Foresee(car) == CarPark::Outcome::Leave)
                    free.push_back(car);
            const int round = NextRound();
            for (int car : free)
                Drive(car, Move::Leave, round);
        } while (!free.empty());
    }
};

/// The game calls a board stuck when only hidden cars could turn, so no plan may count on such a turn.
bool IsWorthPressing(const CarPark& park, int rotator) {
    const auto isShownLink = [&](const CarPark::Car& car) { return car.rotator == rotator && car.CanBeTapped(); };
    return std::ranges::any_of(park.Cars(), isShownLink) && park.GetTurnAngle(rotator) != 0;
}

std::vector<Line> Branch(const Line& line) {
    std::vector<Line> branches;
    for (int car = 0; car < std::ssize(line.park.Cars()); ++car)
        if (line.park.Foresee(car) == CarPark::Outcome::Slide)
            branches.emplace_back(line).Drive(car, Move::Slide, line.NextRound());
    for (int rotator = 0; rotator < std::ssize(line.park.Rotators()); ++rotator)
        if (IsWorthPressing(line.park, rotator))
            branches.emplace_back(line).Press(rotator);
    return branches;
}

} // namespace

std::optional<Moves> PlanMoves(const CarPark& start, int patience) {
    std::unordered_set<std::string> seen;
    std::deque<Line> open;
    std::vector<Line> arrivals{{start, {}}};
    // The limit is tested between batches, so one batch of branches may carry the count a little
    // past it.
    while (std::ssize(seen) < patience) {
        for (Line& line : arrivals) {
            line.LetFreeCarsLeave();
            if (line.park.IsWon())
                return std::move(line.moves);
            // Only a state not met before is queued, which keeps slides and presses that undo each
            // other from going round for ever.
            if (seen.insert(line.park.Key()).second)
                open.push_back(std::move(line));
        }
        if (open.empty())
            break;
        arrivals = Branch(open.front());
        open.pop_front();
    }
    return std::nullopt;
}

} // namespace Vorn::Unpuzzle
