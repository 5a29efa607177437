#pragma once

#include "levels/generator/Dice.h"
#include "levels/generator/LevelDraft.h"
#include "levels/generator/Recipe.h"

namespace Vorn::Levels {

/// A place where something crosses a road from verge to verge.
struct Gate {
    enum class Kind { Crosswalk, TimedBarrier, MoveBarrier };

    Kind kind = Kind::Crosswalk;
    /// A verge, the lanes, the other verge.
    Cells cells;
};

/// What stands on a board before any vehicle is parked, and has to be parked around.
struct Fixtures {
    std::vector<Gate> gates;
    /// Nobody parks here.
    Cells keptClear;
    /// Nobody parks here or drives through.
    Cells closed;
};

/// Writes the recipe's crosswalks, barriers and rescue cells into the draft. Nothing when they do not fit.
std::optional<Fixtures> PlaceFixtures(LevelDraft& draft, const RoadMap& roads, const Recipe& recipe, Dice& dice);

} // namespace Vorn::Levels
