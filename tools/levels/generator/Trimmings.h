#pragma once

#include "levels/generator/Dice.h"
#include "levels/generator/LevelDraft.h"
#include "levels/generator/Recipe.h"

namespace Vorn::Levels {

/// Adds to a fully parked draft what has to suit its solution: blind boxes, trains, the countdown with its timer boxes
/// and the extras row. Tells whether all of them found a place.
bool AddTrimmings(LevelDraft& draft, const Recipe& recipe, Dice& dice);

} // namespace Vorn::Levels
