#pragma once

#include "playtest/Driver.h"

namespace Vorn::Zoomjam {
class Car;
}

namespace Playtest {

/// Taps the middle of a vehicle on the road board, whatever comes of it, as soon as the board takes taps.
void TapVehicle(Driver& driver, const Vorn::Zoomjam::Car& car);

} // namespace Playtest
