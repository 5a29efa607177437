#include "engine/scene/Time.h"
#include "journeys/LevelJourney.h"
#include "services/ServicesController.h"
#include "support/Road.h"
#include "ui/tutorial/NewMechanics.h"

using namespace Vorn;

namespace {

// Saga level 17 and hard level 1 have walkers and U-turns on them, saga level 10 nothing to learn. The profile's saga
// level lets an interstitial follow each.
constexpr int WALKERS_LEVEL = 17;

struct TipCase {
    const char* name;
    const char* level;
    /// The win screen's way on, which shows an interstitial, or the rewarded ad that doubles the gold.
    const char* button;
    /// Levels won since the player met the walkers and the U-turns, or -1 for never.
    int wonSinceMet;
    const char* title;
};

const TipCase TIP_CASES[] = {
    {"FirstWalkers", "Normal 17", "btnNoThanks", -1, "Walkers first"},
    {"FirstWalkersOnTheLadder", "ChallengeHard 1", "btnNext", -1, "Walkers first"},
    {"FirstWalkersDoubled", "Normal 17", "btnGoldReward", -1, "Walkers first"},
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
    const MechanicHistory history = MechanicHistory::Load();
    EXPECT_EQ(history.levelsWon, tip.wonSinceMet >= 0 ? 41 : 1);
    EXPECT_EQ(history.cardsShown.contains(Mechanic::Pedestrian), std::string_view(tip.title) == "Walkers first")
        << "an ad on the topic explains the mechanic once and for all";
}

INSTANTIATE_TEST_SUITE_P(, HouseTips, testing::ValuesIn(TIP_CASES), [](const auto& info) { return info.param.name; });

// A fresh player meets U-turns on saga level 6, a blind box on saga level 14, and walkers and U-turns together on the
// ladder's first level.
struct FirstMeetingCase {
    const char* name;
    const char* level;
    /// Lost by a crash and retried, rather than won.
    bool isLost;
    bool isNoAds;
    /// The way off the layer that ends the level, and then the one off the win layer.
    const char* leave;
    const char* next;
    const char* title;
    /// The card after the level's second end: a mechanic met alongside the first and not yet explained.
    const char* secondTitle;
};

const FirstMeetingCase FIRST_MEETINGS[] = {
    {"UTurns", "Normal 6", false, false, "btnNoThanks", "btnNoThanks", "All the way round", nullptr},
    {"UTurnsLost", "Normal 6", true, false, "btnRetry", "btnNoThanks", "All the way round", nullptr},
    {"BlindBoxWithoutAds", "Normal 14", false, true, "btnNoThanks", "btnNoThanks", "What's in the box?", nullptr},
    {"WalkersAndUTurns", "ChallengeHard 1", false, false, "btnNext", "btnNext", "Walkers first", "All the way round"},
};

class FirstMeeting : public LevelJourney, public testing::WithParamInterface<FirstMeetingCase> {
protected:
    void EndLevel(bool isLost) {
        if (isLost) {
            CrashACar(driver);
            return WaitFor("WASTED!");
        }
        Run("solve");
        Wait(4);
    }

    void ReadCard(std::string_view title) {
        WaitFor(title);
        EXPECT_FALSE(IsAdShowing());
        EXPECT_EQ(Engine::Time::Scale(), 0);
        EXPECT_FALSE(IsShown("countdown"));
        Tap("btnFinishAd");
        WaitUntil([] { return !IsShown("adCard"); });
    }

    static int CountedAds() {
        return static_cast<int>(SentEvents("show_full_ad").size() + SentEvents("sfa_position").size());
    }
};

// The card is a tip rather than an ad: the gap after an interstitial does not hold it back, and it neither counts as
// one nor starts the gap again.
TEST_P(FirstMeeting, IsFollowedByItsCardOnceThoughNoInterstitialIsDue) {
    const FirstMeetingCase& meeting = GetParam();
    StartWith({"timeDelayFullAds 60"});
    if (meeting.isNoAds)
        Services().ActiveNoAds(true);
    Play(meeting.level);
    EndLevel(meeting.isLost);
    Services().ResetTimeShowFullAds();
    const double lastAdAt = Engine::Time::RealNow();
    Wait(5);
    const int countedAds = CountedAds();
    Tap(meeting.leave);
    ReadCard(meeting.title);

    Play(meeting.level);
    EndLevel(false);
    Tap(meeting.next);
    if (meeting.secondTitle)
        ReadCard(meeting.secondTitle);
    Wait(2);
    EXPECT_FALSE(IsShown("adCard")) << "each card comes once, and the interstitial's gap still holds";
    EXPECT_EQ(CountedAds(), countedAds);
    ASSERT_LT(Engine::Time::RealNow() - lastAdAt, GetGame().timeDelayFullAds);
    if (!meeting.isNoAds) {
        Wait(lastAdAt + GetGame().timeDelayFullAds + 0.5 - Engine::Time::RealNow());
        EXPECT_TRUE(Services().IsCanShowFullAdsWithTime(GetGame().timeDelayFullAds))
            << "the gap runs from the last interstitial, not from the card";
    }
}

INSTANTIATE_TEST_SUITE_P(, FirstMeeting, testing::ValuesIn(FIRST_MEETINGS),
                         [](const auto& info) { return info.param.name; });

// The first level is the roundabout, whose rules the hand alone does not tell: its banner and its card say them.
TEST_F(FirstMeeting, TheRoundaboutIsExplainedOnTheFirstLevel) {
    StartWith();
    Play("Normal 1");
    EXPECT_TRUE(Sees("One place a tap"));
    WaitUntil([] { return IsShown("tutorialHand"); });
    EndLevel(false);
    Tap("btnNoThanks");
    ReadCard("Round and round");
    EXPECT_TRUE(MechanicHistory::Load().cardsShown.contains(Mechanic::Roundabout)) << "so it comes once";
}

TEST_F(LevelJourney, TheBannerExplainsANewMechanicWhileItsLevelIsPlayed) {
    StartWith();
    PlayerData().level = WALKERS_LEVEL;
    Play(fmt::format("Normal {}", WALKERS_LEVEL));
    EXPECT_TRUE(Sees("Mind the walkers"));
    EXPECT_EQ(MechanicHistory::Load().met, (std::map<Mechanic, int>{{Mechanic::Pedestrian, 0}, {Mechanic::UTurn, 0}}));
}

} // namespace
