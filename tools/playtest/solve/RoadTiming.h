#pragma once

namespace Vorn::Zoomjam {
class Car;
}

namespace Playtest {

/// Whether a vehicle that starts now gets past everything that runs on a clock: pedestrians, timed barriers and trains.
bool IsSafeMoment(const Vorn::Zoomjam::Car& car);

} // namespace Playtest
