#pragma once

#include <cstdint>
#include <string>

namespace Vorn::Levels {

/// What a generated level is to hold. The counts are met exactly, the depth is met or passed by a round or two.
struct Recipe {
    uint64_t seed = 1;
    /// Cars and trucks; each obstacle brings a bulldozer besides.
    int vehicles = 10;
    int depth = 4;

    bool hasTwoLaneRoads = true;
    bool hasZigzags = true;

    int pedestrians = 0;
    int timedBarriers = 0;
    int moveBarriers = 0;
    int obstacles = 0;
    int trains = 0;
    int blindBoxes = 0;
    /// A countdown in the extras row, and timer boxes to go with it.
    bool hasCountdown = false;
    /// "RA" or "RF" for a rescue level.
    std::string rescueType;
};

} // namespace Vorn::Levels
