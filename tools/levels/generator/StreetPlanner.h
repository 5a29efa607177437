#pragma once

#include "levels/generator/Dice.h"
#include "levels/generator/LevelDraft.h"
#include "levels/generator/Recipe.h"

namespace Vorn::Levels {

/// Lays out the empty streets of a level, with room for the recipe's vehicles.
///
/// It starts from a full grid of avenues and streets and closes some stretches, always in mirrored or half-turned
/// pairs: that is what gives T-junctions, staggered streets and long blocks, and still looks planned. Blocks are at
/// least two cells thick, which leaves room for scenery and for the second turn of a U-turn.
/// Throws std::runtime_error when no board is large enough.
LevelDraft PlanStreets(const Recipe& recipe, Dice& dice);

} // namespace Vorn::Levels
