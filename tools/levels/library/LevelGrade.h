#pragma once

#include "zoomjam/grid/TapPlanner.h"

namespace Vorn::Levels {

using namespace Zoomjam;

constexpr std::array<std::string_view, 7> MOVE_CODES{"S", "L", "R", "UL", "UR", "ZL", "ZR"};

/// A blocker within this many cells is seen without tracing the arrow.
constexpr int GLANCE_CELLS = 2;

inline bool IsZigzag(std::string_view move) {
    return move.starts_with('Z');
}

/// How hard a board is. A round is what happens when every free vehicle leaves at once.
struct LevelGrade {
    int vehicles = 0;
    /// The number of rounds until no vehicle can leave.
    int depth = 0;
    int freeAtStart = 0;
    int widestRound = 0;
    /// Vehicles that are blocked, but only further along their path.
    int tempting = 0;
};

LevelGrade GradeBoard(const BoardPlan& board);

/// How many of `taps` it takes until no vehicle stands on the train's rails.
int CountTapsToClear(const BoardPlan& board, const Taps& taps, const TrainPlan& train);

bool HasTwoLaneRoad(const RoadMap& roads);

/// Equal for two boards exactly when their roads lie on the same cells.
std::string DescribeRoadPlan(const RoadMap& roads);

/// The lower of the two middle values, when there are two. `values` must not be empty.
int GetMedian(std::vector<int> values);

} // namespace Vorn::Levels
