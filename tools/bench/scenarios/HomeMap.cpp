/*
 * Registers a scenario that opens the home at level 5000 and scrolls its saga map by 60 units
 * before each frame.
 */
#include "bench/Scenario.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/saga/HomeSagaMapScroller.h"
#include "ui/UIGroup.h"

using namespace Vorn;

namespace {

/// A brisk fling: a new path comes into view every second.
constexpr float UNITS_PER_FRAME = 60;

void OpenFarAlongTheSaga(Playtest::Driver& driver) {
    Playtest::RunScript(driver, "wait 1\nflag sagaMapVersion 3\nset level 5000\nrestart\nwait 2");
}

// The move itself is not timed, only what the following step and draw make of it.
void ScrollBack(Playtest::Driver&, int) {
    RecyclingList& list = GameAccess::UI().GetScreenHomeSaga()->homeSagaMapScroller->Scroller();
    list.SetScrollPosition(list.ScrollPosition() + UNITS_PER_FRAME);
}

const Bench::Scenario HOME_MAP("home map", OpenFarAlongTheSaga, ScrollBack);

} // namespace
