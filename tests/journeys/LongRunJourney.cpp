// A long session must not pile up what a level leaves behind.
#include "core/hub/Observers.h"
#include "engine/base/Object.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Global.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "playtest/Script.h"
#include "support/Journey.h"

#include <fstream>
#include <iostream>
#include <unistd.h>

namespace Vorn {
namespace {

struct Census {
    int objects = Engine::Object::LiveCount();
    int tweens = Engine::Tweens::ActiveCount();
    int routines = Engine::Routines::RunningCount();
    int observers = Engine::Global<Observers>().Count();
    double residentMegabytes = ResidentMegabytes();

    static double ResidentMegabytes() {
        long pages = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }
};

std::ostream& operator<<(std::ostream& stream, const Census& census) {
    return stream << fmt::format("{} objects, {} tweens, {} routines, {} observers, {:.1f} MiB resident",
                                 census.objects, census.tweens, census.routines, census.observers,
                                 census.residentMegabytes);
}

using ExhaustiveLongRun = Journey;

TEST_F(ExhaustiveLongRun, AfterAThousandLevelsTheCountsAndTheMemoryAreThoseAfterFifty) {
    // Each count is taken just after the same level has been won, so that the same board is on the screen.
    constexpr int MEASURED_LEVEL = 42;
    const auto play = [&](int level) { Run(fmt::format("start Normal {}\nsolve\nwait 3", level)); };
    const auto playUpTo = [&](int played, int last) {
        for (int level = played + 1; level < last; ++level)
            play(level);
        play(MEASURED_LEVEL);
        return Census();
    };
    Start();
    const Census afterFifty = playUpTo(0, 50);
    const Census afterFiveHundred = playUpTo(49, 500);
    const Census afterAThousand = playUpTo(499, 1000);
    std::cout << "after 50 levels: " << afterFifty << "\nafter 500: " << afterFiveHundred
              << "\nafter 1,000: " << afterAThousand << "\n(the log of this run holds " << driver.log.size()
              << " messages)\n";

    EXPECT_EQ(afterAThousand.objects, afterFifty.objects);
    EXPECT_EQ(afterAThousand.tweens, afterFifty.tweens);
    EXPECT_EQ(afterAThousand.routines, afterFifty.routines);
    EXPECT_EQ(afterAThousand.observers, afterFifty.observers);
    // The allocator keeps some of what was freed, so a few megabytes either way mean nothing.
    EXPECT_LT(afterAThousand.residentMegabytes, afterFifty.residentMegabytes + 8);
}

using LongRun = Journey;

TEST_F(LongRun, LevelsDrawnAgainMakeNoMoreGraphicsObjects) {
    // Each level is drawn on its board and on its win screen, and the count is taken after the same level each time.
    // The first round fills what is kept for the game's life, such as each model's buffers; later ones add nothing.
    constexpr int MEASURED_LEVEL = 12;
    const auto play = [&](int level) {
        Run(fmt::format("start Normal {}\nwait 1", level));
        driver.Draw();
        Run("solve\nwait 3");
        driver.Draw();
    };
    const auto playUpTo = [&](int first, int last) {
        for (int level = first; level < last; ++level)
            play(level);
        play(MEASURED_LEVEL);
        return Engine::Gl::LiveObjects();
    };
    Start();
    playUpTo(1, 10);
    const int second = playUpTo(1, 10);
    EXPECT_GT(second, 0);
    EXPECT_EQ(playUpTo(1, 10), second);
    EXPECT_EQ(playUpTo(1, 10), second);
}

} // namespace
} // namespace Vorn
