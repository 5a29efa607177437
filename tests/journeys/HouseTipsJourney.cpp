#include "journeys/LevelJourney.h"
#include "ui/tutorial/NewMechanics.h"

using namespace Vorn;

namespace {

// Saga level 17 and hard level 1 have walkers and U-turns on them, saga level 10 nothing to learn. The profile's saga
// level lets an interstitial follow each.
constexpr int WALKERS_LEVEL = 17;

struct TipCase {
    const char* name;
    const char* level;
    /// The win screen's way on, which shows an interstitial.
    const char* button;
    /// Levels won since the player met the walkers and the U-turns, or -1 for never.
    int wonSinceMet;
    const char* title;
};

const TipCase TIP_CASES[] = {
    {"FirstWalkers", "Normal 17", "btnNoThanks", -1, "Walkers first"},
    {"FirstWalkersOnTheLadder", "ChallengeHard 1", "btnNext", -1, "Walkers first"},
    {"WalkersStillNew", "Normal 17", "btnNoThanks", 2, "Walkers first"},
    {"WalkersMetLongAgo", "Normal 17", "btnNoThanks", 3, "Read the roof"},
    {"NothingNew", "Normal 10", "btnNoThanks", -1, "Read the roof"},
};

class HouseTips : public LevelJourney, public testing::WithParamInterface<TipCase> {};

TEST_P(HouseTips, TheCardAfterALevelExplainsWhatWasNewOnIt) {
    const TipCase& tip = GetParam();
    StartWith();
    PlayerData().level = WALKERS_LEVEL;
    if (tip.wonSinceMet >= 0)
        MechanicHistory{40, {{Mechanic::Pedestrian, 40 - tip.wonSinceMet}, {Mechanic::UTurn, 40 - tip.wonSinceMet}}}
            .Save();
    Play(tip.level);
    Run("solve");
    Wait(4);
    Tap(tip.button);
    WaitUntil(IsAdShowing);
    EXPECT_TRUE(Sees(tip.title));
    WatchAd(driver);
    EXPECT_EQ(MechanicHistory::Load().levelsWon, tip.wonSinceMet >= 0 ? 41 : 1);
}

INSTANTIATE_TEST_SUITE_P(, HouseTips, testing::ValuesIn(TIP_CASES), [](const auto& info) { return info.param.name; });

TEST_F(LevelJourney, TheBannerExplainsANewMechanicWhileItsLevelIsPlayed) {
    StartWith();
    PlayerData().level = WALKERS_LEVEL;
    Play(fmt::format("Normal {}", WALKERS_LEVEL));
    EXPECT_TRUE(Sees("Mind the walkers"));
    EXPECT_EQ(MechanicHistory::Load().met, (std::map<Mechanic, int>{{Mechanic::Pedestrian, 0}, {Mechanic::UTurn, 0}}));
}

} // namespace
