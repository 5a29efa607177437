#include "journeys/LevelJourney.h"

using namespace Vorn;

namespace {

// Saga level 17 has walkers and U-turns on it, level 10 nothing to learn, and both end on the win screen that leads
// to an interstitial.
constexpr int WALKERS_LEVEL = 17;
constexpr int PLAIN_LEVEL = 10;

struct TipCase {
    const char* name;
    int level;
    /// Levels won since the player met the walkers and the U-turns, or -1 for never.
    int wonSinceMet;
    const char* title;
};

const TipCase TIP_CASES[] = {
    {"FirstWalkers", WALKERS_LEVEL, -1, "Walkers first"},
    {"WalkersStillNew", WALKERS_LEVEL, 2, "Walkers first"},
    {"WalkersMetLongAgo", WALKERS_LEVEL, 3, "Read the roof"},
    {"NothingNew", PLAIN_LEVEL, -1, "Read the roof"},
};

class HouseTips : public LevelJourney, public testing::WithParamInterface<TipCase> {};

TEST_P(HouseTips, TheCardAfterALevelExplainsWhatWasNewOnIt) {
    const TipCase& tip = GetParam();
    StartWith();
    PlayerData().level = tip.level;
    if (tip.wonSinceMet >= 0) {
        PlayerData().levelsWonCount = 40;
        for (const Mechanic mechanic : {Mechanic::Pedestrian, Mechanic::UTurn})
            PlayerData().mechanicsMet[mechanic] = 40 - tip.wonSinceMet;
    }
    Play(fmt::format("Normal {}", tip.level));
    Run("solve");
    Wait(4);
    Tap("btnNoThanks");
    WaitUntil(IsAdShowing);
    EXPECT_TRUE(Sees(tip.title));
    WatchAd(driver);
    EXPECT_EQ(PlayerData().levelsWonCount, tip.wonSinceMet >= 0 ? 41 : 1);
}

INSTANTIATE_TEST_SUITE_P(, HouseTips, testing::ValuesIn(TIP_CASES), [](const auto& info) { return info.param.name; });

TEST_F(LevelJourney, TheBannerExplainsANewMechanicWhileItsLevelIsPlayed) {
    StartWith();
    PlayerData().level = WALKERS_LEVEL;
    Play(fmt::format("Normal {}", WALKERS_LEVEL));
    EXPECT_TRUE(Sees("Mind the walkers"));
    EXPECT_EQ(PlayerData().mechanicsMet.at(Mechanic::Pedestrian), 0);
}

} // namespace
