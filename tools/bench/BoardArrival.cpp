/*
 * Measures how long the game takes from the release of PLAY to a finished frame of the board, once
 * for the first board and once for a later one. A forked child plays the whole way through a
 * driver and sends both times back through a pipe. The parent does this again and again, one child
 * after the other, and takes the median of each time. Game steps are followed by a finished draw,
 * so rendering is part of the result.
 */
#include "bench/BoardArrival.h"

#include "engine/platform/host/OffscreenSurface.h"
#include "engine/render/Camera.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "zoomjam/board/ZoomjamLevel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

// Odd, so that the sorted runs have a true middle: index 15 / 2 = 7, with seven runs on either
// side.
constexpr int RUNS = 15;
/// Long enough for the home to have settled, as it has by the time a player reaches for PLAY.
constexpr double HOME_SECONDS = 3;
// Counted in game time, by frames stepped, so a slow machine does not reach it sooner.
constexpr double MOST_SECONDS_TO_BOARD = 5;

void DrawnFrame(Playtest::Driver& driver) {
    driver.Step();
    driver.Draw().Finish();
}

void DrawnFrames(Playtest::Driver& driver, double seconds) {
    for (double time = 0; time < seconds; time += Playtest::Driver::FRAME)
        DrawnFrame(driver);
}

/// Drawing every frame of it, as the window does.
void DrawnTap(Playtest::Driver& driver, std::string_view name) {
    const Playtest::TapSpot spot = Playtest::FindTap(name);
    if (!spot)
        throw Playtest::Failure("cannot tap {}: {}", name, spot.reason);
    driver.platform.input.Press(*spot.point);
    DrawnFrame(driver);
    driver.platform.input.Release(*spot.point);
}

// The clock starts after the release but before the game has stepped on it, so the frame of the
// press is not counted and the one that answers the release is.
double PlayToBoard(Playtest::Driver& driver) {
    DrawnTap(driver, "btnPlay");
    const auto start = Clock::now();
    // The camera is looked at after a frame is drawn, so the first frame with the board is timed
    // too. The test for time 0 forces at least one frame, even if the board's camera is already
    // current.
    for (double time = 0; Engine::Camera::Current() != &Vorn::Zoomjam::ZoomjamLevel::MainCamera() || time == 0;
         time += Playtest::Driver::FRAME) {
        if (time > MOST_SECONDS_TO_BOARD)
            throw Playtest::Failure("PLAY brought no board");
        DrawnFrame(driver);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

BoardArrival MeasureOnce() {
    Playtest::Driver driver;
    driver.Start();
    Playtest::RunScript(driver, "set level 6\nset alreadyRated true\nrestart");
    DrawnFrames(driver, HOME_SECONDS);
    BoardArrival arrival;
    arrival.firstMilliseconds = PlayToBoard(driver);
    DrawnFrames(driver, 1);
    DrawnTap(driver, "btnSettings");
    DrawnFrames(driver, 1);
    DrawnTap(driver, "btnHome");
    DrawnFrames(driver, HOME_SECONDS);
    arrival.laterMilliseconds = PlayToBoard(driver);
    return arrival;
}

BoardArrival MeasureInChild() {
    int channel[2];
    if (pipe(channel) != 0)
        throw Playtest::Failure("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // Negative times mark a failed run. A throw leaves both in place, as MeasureOnce returns
        // its pair only when complete.
        BoardArrival arrival{-1, -1};
        try {
            arrival = MeasureOnce();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "bench: {}\n", failure.what());
        }
        const bool isWritten = write(channel[1], &arrival, sizeof arrival) == sizeof arrival;
        // Leaves without flushing output buffers copied from the parent, whose text would
        // otherwise appear twice.
        _exit(isWritten ? 0 : 1);
    }
    // While the parent held this end open, the read would wait forever for a child that died
    // without writing.
    close(channel[1]);
    BoardArrival arrival{-1, -1};
    const bool isRead = read(channel[0], &arrival, sizeof arrival) == sizeof arrival;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (!isRead || arrival.firstMilliseconds < 0)
        throw Playtest::Failure("the way from PLAY to a board could not be measured");
    return arrival;
}

} // namespace

BoardArrival MeasureBoardArrival() {
    std::array<BoardArrival, RUNS> runs;
    for (BoardArrival& run : runs)
        run = MeasureInChild();
    BoardArrival median;
    // Sorted anew for each field, so the two medians may come from different runs.
    for (double BoardArrival::*field : {&BoardArrival::firstMilliseconds, &BoardArrival::laterMilliseconds}) {
        std::ranges::sort(runs, {}, field);
        median.*field = runs[RUNS / 2].*field;
    }
    return median;
}

} // namespace Bench
