#pragma once

#include "engine/platform/DateTime.h"

/// The device's clocks. The player can set the wall clock, so it may jump either way.
namespace Engine::Clock {

/// The wall clock in local time.
DateTime Now();
DateTime UtcNow();
DateTime ToLocal(DateTime universal);
DateTime ToUniversal(DateTime local);

/// Seconds on a clock that never jumps and, unlike the frame times, moves on within a frame.
double Stopwatch();

} // namespace Engine::Clock
