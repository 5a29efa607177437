#include "bench/Scenario.h"

#include <sstream>

namespace {

/// The saga's win screen once its stars have landed, with the confetti still falling.
const Bench::Scenario WIN_SCREEN("win screen", [](Playtest::Driver& driver) {
    std::istringstream script("set alreadyRated true\nstart Normal 2\nsolve\nwait 1.5");
    Playtest::RunScript(driver, script);
});

} // namespace
