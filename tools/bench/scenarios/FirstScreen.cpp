/*
 * Registers a scenario that measures the game three seconds after its start.
 */
#include "bench/Scenario.h"

namespace {

const Bench::Scenario FIRST_SCREEN("first screen", [](Playtest::Driver& driver) { driver.Wait(3); });

} // namespace
