#pragma once

#include "scene/kit/Kit.h"

namespace Vorn {

class FinishWinStreakPrize;
class HalfwayWinStreakPrize;

/// Each covers the screen, and is switched off.
HalfwayWinStreakPrize& AddHalfwayPrize(Kit::Element screen);
FinishWinStreakPrize& AddFinishPrize(Kit::Element screen);

} // namespace Vorn
