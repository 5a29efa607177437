#include "levels/generator/Trimmings.h"

#include "levels/library/LevelGrade.h"
#include "zoomjam/grid/GridGeometry.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vorn::Levels {
namespace {

constexpr int SECONDS_TO_LOOK = 10;
constexpr int SECONDS_PER_VEHICLE = 3;
constexpr int SECONDS_PER_CROSSWALK = 5;
constexpr int VEHICLES_PER_TIMER_BOX = 12;

BoardPlan PlanDraft(const LevelDraft& draft) {
    using enum ZoomjamElement;
    return PlanBoard(draft.Grid(), {{Obstacle, Pedestrian, BarrierV2, Train, Blind}, 2});
}

int GetTimeFor(int vehicles, const Recipe& recipe) {
    const int seconds = SECONDS_TO_LOOK + SECONDS_PER_VEHICLE * vehicles + SECONDS_PER_CROSSWALK * recipe.pedestrians;
    return (seconds + 4) / 5 * 5;
}

void SendOffBlockers(const BoardRules& rules, BoardState& state, int vehicle) {
    for (int blocker : rules.WayOf(vehicle).vehicles) {
        if (!state.isVehicleOut[blocker]) {
            rules.Leave(state, blocker);
            SendOffBlockers(rules, state, blocker);
        }
    }
}

/// Clearing the vehicle's way does not open its box as well, so the box changes the solution.
bool OutlastsItsBlockers(const BoardRules& rules, BoardState state, int vehicle) {
    SendOffBlockers(rules, state, vehicle);
    return state.isVehicleBlind[vehicle];
}

/// Boxes go on vehicles that cannot leave at once and do not touch another box, so each is a riddle of its own.
bool AddBlindBox(LevelDraft& draft, bool mustOutlastBlockers, Dice& dice) {
    BoardPlan board = PlanDraft(draft);
    const BoardRules rules(board);
    const auto touchesBox = [&](const VehiclePlan& vehicle) {
        return std::ranges::any_of(board.vehicles, [&](const VehiclePlan& other) {
            return other.isHaveBlindBox && GetDistance(vehicle.gridPos, other.gridPos) < 3;
        });
    };
    const int first = dice.Below(rules.VehicleCount());
    for (int i = 0; i < rules.VehicleCount(); ++i) {
        const int index = (first + i) % rules.VehicleCount();
        const VehiclePlan& vehicle = board.vehicles[index];
        if (vehicle.objectType != "C" || rules.WayOf(index).vehicles.empty() || touchesBox(vehicle))
            continue;
        BoardState state(board);
        state.isVehicleBlind[index] = true;
        if ((!mustOutlastBlockers || OutlastsItsBlockers(rules, state, index)) && PlanTaps(rules, state)) {
            draft.Object(vehicle.gridPos) += "-BL";
            return true;
        }
    }
    return false;
}

/// The verge cells of a row through the middle of the blocks, clear of every street and fixture; none for other rows.
Cells FindTrackVerges(const LevelDraft& draft, const BoardPlan& board, int y) {
    Cells verges;
    for (int x = 0; x < draft.Size().x; ++x) {
        for (Cell cell : GetRun({x, y - 1}, STEP_UP, 3))
            if (board.roads.IsRoad(cell) ? board.roads.IsRoad(cell, "H") : !draft.IsFreeVerge(cell))
                return {};
        if (!board.roads.IsRoad({x, y}))
            verges.emplace_back(x, y);
    }
    return verges;
}

/// The crossing board stands above the rails, as near the middle as it can, with its display over the same block.
bool WriteTrain(LevelDraft& draft, const Cells& verges, int id, int seconds) {
    Cells posts;
    for (Cell verge : verges)
        if (draft.IsFreeVerge(verge + STEP_UP + STEP_RIGHT))
            posts.push_back(verge + STEP_UP);
    if (posts.empty())
        return false;
    const bool isEastbound = id % 2 == 1;
    draft.Object(isEastbound ? verges.front() : verges.back()) =
        fmt::format("TR-{}-S-{}-{}", id, isEastbound ? 'R' : 'L', seconds);
    draft.Object(isEastbound ? verges.back() : verges.front()) = fmt::format("TR-{}-F", id);
    draft.Object(posts[(posts.size() - 1) / 2]) = fmt::format("TR-{}-N-R-SHOW", id);
    return true;
}

/// A good railway has two or more vehicles on it, and freeing them is a task within the level rather than all of it.
bool AddTrain(LevelDraft& draft, const Recipe& recipe, int id) {
    BoardPlan board = PlanDraft(draft);
    board.trains.emplace_back().objDirection = GetObjDirection(STEP_RIGHT);
    TrainPlan& train = board.trains.back();
    train.countDownTime = static_cast<float>(GetTimeFor(recipe.vehicles, recipe));
    for (int y = 1; y < draft.Size().y - 1; ++y) {
        const Cells verges = FindTrackVerges(draft, board, y);
        train.gridPos = {0, y};
        const auto isOnRails = [&](const VehiclePlan& vehicle) { return train.RunsOver(vehicle.listGridOverlap); };
        if (verges.empty() || std::ranges::count_if(board.vehicles, isOnRails) < 2)
            continue;
        const int taps = CountTapsToClear(board, PlanTaps(board).value(), train);
        if (taps >= 4 && 4 * taps <= 3 * recipe.vehicles)
            return WriteTrain(draft, verges, id, GetTimeFor(taps, recipe));
    }
    return false;
}

/// The boxes are spread over the solution, so that time comes in as it is needed.
void AddCountdown(LevelDraft& draft, const Recipe& recipe) {
    const BoardPlan board = PlanDraft(draft);
    const Taps taps = PlanTaps(board).value();
    for (size_t i = VEHICLES_PER_TIMER_BOX / 2; i + 2 < taps.size(); i += VEHICLES_PER_TIMER_BOX)
        if (const VehiclePlan& vehicle = board.vehicles[taps[i]]; !vehicle.isHaveBlindBox)
            draft.Object(vehicle.gridPos) += "-T";
    draft.extras.push_back(std::to_string(GetTimeFor(static_cast<int>(taps.size()), recipe)));
}

} // namespace

bool AddTrimmings(LevelDraft& draft, const Recipe& recipe, Dice& dice) {
    for (int i = 0; i < recipe.blindBoxes; ++i)
        if (!AddBlindBox(draft, i % 2 == 0, dice))
            return false;
    for (int id = 1; id <= recipe.trains; ++id)
        if (!AddTrain(draft, recipe, id))
            return false;
    if (recipe.hasCountdown)
        AddCountdown(draft, recipe);
    if (recipe.moveBarriers > 0)
        draft.extras.push_back("BR");
    return true;
}

} // namespace Vorn::Levels
