#pragma once

#include "zoomjam/grid/Cell.h"

#include <functional>

namespace Vorn::Zoomjam {

/// The block of 4 x 3 free cells nearest to the billboard's favourite place within the bounds, both ends included.
/// No cells when there is no such block.
Cells FindBestGridPositions(Cell boundsMin, Cell boundsMax, const std::function<bool(Cell)>& isFree);

} // namespace Vorn::Zoomjam
