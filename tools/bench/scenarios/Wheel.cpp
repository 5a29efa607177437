/*
 * Registers a scenario that taps btnLuckyWheel and measures what shows three seconds later.
 */
#include "bench/Scenario.h"

#include <sstream>

namespace {

const Bench::Scenario WHEEL("lucky wheel", [](Playtest::Driver& driver) {
    std::istringstream script("set level 6\nrestart\nwait 2\ntap btnLuckyWheel\nwait 3");
    Playtest::RunScript(driver, script);
});

} // namespace
