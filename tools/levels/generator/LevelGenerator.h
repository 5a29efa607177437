#pragma once

#include "levels/generator/Recipe.h"
#include "levels/library/LevelFile.h"

namespace Vorn::Levels {

/// The text of a level that meets the recipe and has no fault in any way that `file` can be loaded: the best of the
/// first few such that the seed leads to. The same arguments always give the same bytes.
/// Throws std::runtime_error for a recipe that it cannot meet.
std::string GenerateLevel(const Recipe& recipe, const LevelFile& file);

} // namespace Vorn::Levels
