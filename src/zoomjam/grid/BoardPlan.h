#pragma once

#include "zoomjam/grid/RoadMap.h"

namespace Vorn::Zoomjam {

/// Everything outside a level file that decides what its cells mean.
struct LevelRules {
    ZoomjamElementSet elements;
    int barrierVersion = 1;

    bool operator==(const LevelRules&) const = default;
};

/// What all objects of a board have in common.
struct ObjectPlan {
    /// The first piece of its code: "C", "T", "B", "O", "P", "BR", "TL", "TR", "RA" or "RF".
    std::string objectType;
    /// The first cell that speaks of it, which gives it its name and its place in the order of creation.
    Cell codedCell{};
    std::string cellData;

    /// A vehicle's front, or where a walk, a run or a span starts.
    Cell gridPos{};
    /// Where a walk, a run, a span or the rescue drive ends.
    Cell endGridPos{};
    /// Empty for a pedestrian.
    std::string objDirection;
    /// Empty for pedestrians, trains and the rescue vehicle, which block no path.
    Cells listGridOverlap;
};

struct VehiclePlan : ObjectPlan {
    bool IsBulldozer() const { return objectType == "B"; }

    std::string moveDirection;
    bool isHaveTimeBox = false;
    bool isHaveBlindBox = false;
    /// See GetCarPath.
    Cells path;
};

struct BarrierPlan : ObjectPlan {
    bool isOpen = false;
};

struct PedestrianPlan : ObjectPlan {
    int id = 0;
};

struct TrainPlan : ObjectPlan {
    /// Whether the endless line through its start and finish cells passes through one of `cells`.
    bool RunsOver(const Cells& cells) const;

    int id = 0;
    float countDownTime = 0;
    Cell noticeGridPos{};
    /// As written; the crossing board is moved only when this is a facing letter.
    std::string noticeSide;
    bool isNoticeHidden = false;
};

struct RescuePlan : ObjectPlan {
    /// "RA" for a victim, "RF" for a burning house: the code of the finish cell.
    std::string finishType;
    Cell rescueObjectGridPos{};
    bool isFinishHorizontal = false;
};

/// A level as plain data: its roads and, in reading order, the objects whose mechanics are on.
struct BoardPlan {
    LevelRules rules;
    RoadMap roads;
    std::vector<VehiclePlan> vehicles;
    std::vector<ObjectPlan> obstacles;
    std::vector<BarrierPlan> barriers;
    std::vector<PedestrianPlan> pedestrians;
    std::vector<TrainPlan> trains;
    /// There is one exactly when the Rescue mechanic is on.
    std::optional<RescuePlan> rescue;
};

/// The length in cells of a "C", "T", "B" or "O". Throws LevelError for any other code.
int GetObjectSize(std::string_view objectType);

/// Decodes a level. It either throws LevelError or gives a board that can be built without further checks: every
/// path lies on the roads, and every pedestrian, train and rescue has all its cells.
BoardPlan PlanBoard(const LevelGrid& grid, const LevelRules& rules);

/// The same, except that barriers whose cells do not read under the barrier version in force are left out, as if their
/// mechanic were off. A file's barrier cells are written for the version that its mechanic comes with (timed barriers
/// for 2, the others for 1), and flags set by hand can pair them with the other. The board's rules say what was kept.
BoardPlan PlanReadableBoard(const LevelGrid& grid, const LevelRules& rules);

} // namespace Vorn::Zoomjam
