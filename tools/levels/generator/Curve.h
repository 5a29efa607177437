#pragma once

#include "levels/generator/Recipe.h"
#include "levels/library/LevelFile.h"

namespace Vorn::Levels {

/// The difficulty curve of the whole game: what each file is to hold. No recipe has a mechanic that the player meets
/// the file too early to have been taught.
Recipe GetRecipe(const LevelFile& file);

} // namespace Vorn::Levels
