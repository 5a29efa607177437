#pragma once

#include "modes/unpuzzle/grid/LevelUnpuzzle.h"

namespace Vorn::Levels::Escape {

/// The board of a file that is not hand-made; always the same one.
Unpuzzle::Grid GenerateGrid(int number);

} // namespace Vorn::Levels::Escape
