// usage: bench [TEXT]    measures the launch, the way to a board, the idle screens and every scenario, or only those
//                        whose name contains the text
#include "bench/Allocations.h"
#include "bench/BoardArrival.h"
#include "bench/IdleScreens.h"
#include "bench/Launch.h"
#include "bench/Scenario.h"
#include "engine/platform/host/OffscreenSurface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Global.h"

#include <algorithm>
#include <chrono>

using namespace Bench;

namespace {

constexpr int SIMULATED_FRAMES = 600;
constexpr int DRAWN_FRAMES = 60;

// One entry a frame in each list, in the order in which the frames ran.
struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> allocations;
    std::vector<double> drawCalls;
};

// Takes a copy, because sorting must not disturb the caller's order. The index rounds down: of 600
// values, 50 percent picks index 299, 99 percent 593 and 100 percent the last, 599. The list must
// not be empty, or the size minus one would wrap around.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// Each pass gets a game of its own, so that both meet the same frames.
Samples Measure(const Scenario& scenario, bool rasterises) {
    Playtest::Driver driver;
    driver.Start();
    scenario.setUp(driver);
    // One untimed draw first, so that work done only for the first picture does not land in the
    // samples.
    if (rasterises)
        driver.Draw().Finish();

    Samples samples;
    for (int frame = 0; frame < (rasterises ? DRAWN_FRAMES : SIMULATED_FRAMES); ++frame) {
        if (scenario.beforeFrame)
            scenario.beforeFrame(driver, frame);
        // Read after beforeFrame, so that what the player does there counts neither as allocations
        // nor as time.
        const long allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        if (rasterises)
            driver.Draw().Finish();
        else
            Engine::Global<Engine::Renderer>().Prepare();
        // The clock stops before the samples are stored. The allocation count is likewise read
        // before its list can grow, so the bench's own bookkeeping stays out of both figures.
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        samples.allocations.push_back(AllocationCount() - allocationsBefore);
        samples.milliseconds.push_back(time.count());
        samples.drawCalls.push_back(Engine::Global<Engine::Renderer>().DrawCalls());
    }
    return samples;
}

void ReportLaunches() {
    fmt::print("{:<28}{:>14}{:>14}\n", "start, one frame, quit", "time", "peak memory");
    for (const char* program : {"bare_window", "zoomjam"}) {
        const LaunchCost cost = MeasureLaunch(program);
        fmt::print("{:<28}{:>11.0f} ms{:>11.0f} MB\n", program, cost.milliseconds, cost.peakMegabytes);
    }
    fmt::print("\n");
}

// An empty filter is found in any name, so a run without arguments includes this.
void ReportBoardArrival(std::string_view filter) {
    constexpr std::string_view NAME = "from PLAY to the board";
    if (NAME.find(filter) == std::string_view::npos)
        return;
    const BoardArrival arrival = MeasureBoardArrival();
    fmt::print("{:<28}{:>14}{:>14}\n", NAME, "first", "later");
    fmt::print("{:<28}{:>11.0f} ms{:>11.0f} ms\n\n", "drawn at 540 x 960", arrival.firstMilliseconds,
               arrival.laterMilliseconds);
}

void ReportScenarios(std::string_view filter) {
    fmt::print("{:<28}{:>14}{:>14}{:>14}{:>12}{:>24}\n", "frames at 540 x 960", "CPU median", "CPU p99", "whole frame",
               "draw calls", "allocations median/p99");
    // The scenario constants add themselves to this list as they are constructed, so a new one
    // needs no change here.
    for (const Scenario* scenario : Scenario::All()) {
        if (scenario->name.find(filter) == std::string_view::npos)
            continue;
        // The columns mix two passes: CPU times and allocations come from the 600 frames without
        // drawing, the whole frame and the highest number of draw calls from the 60 drawn ones.
        const Samples cpu = Measure(*scenario, false);
        const Samples whole = Measure(*scenario, true);
        fmt::print("{:<28}{:>11.3f} ms{:>11.3f} ms{:>11.1f} ms{:>12}{:>17} / {:<4}\n", scenario->name,
                   Percentile(cpu.milliseconds, 50), Percentile(cpu.milliseconds, 99),
                   Percentile(whole.milliseconds, 50), Percentile(whole.drawCalls, 100),
                   Percentile(cpu.allocations, 50), Percentile(cpu.allocations, 99));
    }
}

} // namespace

// The filter is a plain, case-sensitive part of a name: "board" selects the way to the board as
// well as "dense board" and "building a board". Launches have no name to match, so they are
// measured only without a filter. A failure ends the whole run with exit code 1.
int main(int count, char** words) {
    try {
        const std::string_view filter = count > 1 ? words[1] : "";
        if (filter.empty())
            ReportLaunches();
        ReportBoardArrival(filter);
        if (std::string_view("idle screens").find(filter) != std::string_view::npos)
            ReportIdleScreens();
        ReportScenarios(filter);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench: {}\n", failure.what());
        return 1;
    }
}
