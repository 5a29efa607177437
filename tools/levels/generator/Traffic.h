#pragma once

#include "levels/generator/Fixtures.h"

namespace Vorn::Levels {

/// Parks the recipe's vehicles and obstacles in the draft, and tells whether all found room.
///
/// Vehicles are added one at a time, each in the best-rated place that closes no cycle of waiting, so the board can
/// be won at every step. The rating is what makes a level: it lengthens the longest chain at an even pace, likes
/// vehicles that look free but are blocked further on, leaves few that can start, and mixes the arrows.
bool ParkTraffic(LevelDraft& draft, const RoadMap& roads, const Fixtures& fixtures, const Recipe& recipe, Dice& dice);

} // namespace Vorn::Levels
