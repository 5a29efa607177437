/*
 * Plays the daily challenge by tapping named buttons and reads the result from the profile and the
 * nodes on show, then calls GrantGift directly to pin down what a box holds. Restarts show that a
 * result was saved and not just held in memory, and clock moves bring on another day.
 */
#include "HomeJourney.h"
#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "meta/giftbox/Gift.h"

using namespace Vorn;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr double DAY = 24 * 3600;

class DailyChallenge : public HomeJourney {
protected:
    // Asks the config afresh on each call, so the answer changes once the clock has reached
    // another day.
    static std::string Place() { return Config().dailyChallengeConfig->GetCurrentDailyChallengeData()->locationName; }
    // Counts the marks on levels still to be won: three on a new day, two after one win, none once
    // the day is done.
    static size_t OpenJams() { return Playtest::FindNodes("notificationRect").size(); }

    void WinFrom(std::string_view button) {
        Tap(button);
        Run("wait 0.5\nsolve");
        Tap("btnNoThanks");
        WaitPastAdFor(UI().GetScreenDailyChallenge());
    }
};

TEST_F(DailyChallenge, ADayLeadsThroughItsGiftToTheNext) {
    StartAt(12);
    Tap("btnDailyChallenge");
    const std::string place = Place();
    EXPECT_TRUE(Sees(place));
    WinFrom("stuckPoint1/btn");
    EXPECT_TRUE(IsShown("stuckPoint1/stuckPointCleared"));
    EXPECT_EQ(OpenJams(), 2u);
    WinFrom("btnPlay");
    WinFrom("btnPlay");
    // The first win was taken at point 1, so btnPlay went on to the lowest one still open, 0 and
    // then 2.
    EXPECT_THAT(PlayerData().completedDailyChallengeIndex, ElementsAre(1, 0, 2));

    // With all three won, the player can't leave before the gift is ready to open.
    EXPECT_FALSE(CanTap("btnDarkBackground") || CanTap("btnHome"));
    WaitFor("Tap to Open");
    Hammer("btnDarkBackground");
    WaitFor("Tap on screen to close");
    EXPECT_TRUE(Sees("New trail!"));
    const int trail = PlayerData().currentTrailIndex;
    EXPECT_NE(trail, 0);
    Tap("btnDarkBackground");
    EXPECT_TRUE(IsShown("giftBoxOpen") && IsShown("imgHand") && !IsShown("btnPlay"));
    Tap("btnHomeComeback");

    Restart();
    EXPECT_THAT(PlayerData().unlockedTrail, Contains(trail));
    EXPECT_EQ(PlayerData().currentTrailIndex, trail);
    EXPECT_EQ(PlayerData().totalGiftBoxDailyChallengeClaimed, 1);
    Tap("btnDailyChallenge");
    EXPECT_EQ(OpenJams(), 0u);
    EXPECT_FALSE(IsShown("dailyChallengeGiftBox"));

    driver.MoveClock(DAY);
    // The day that went by also makes the free ticket due, and its popup has to be closed before
    // the home takes taps.
    Tap("btnHome");
    Tap("PopUpHomeTicket/btnClose");
    Tap("btnDailyChallenge");
    EXPECT_NE(Place(), place);
    EXPECT_TRUE(Sees(Place()) && IsShown("giftBoxClose") && CanTap("btnPlay"));
    EXPECT_EQ(OpenJams(), 3u);
}

TEST_F(DailyChallenge, OpensByItselfOnceAfterLevelEight) {
    StartAt(8);
    WinAndGoHome();
    WaitFor("Daily Challenge");
    Tap("btnHome");
    Wait(2);
    EXPECT_TRUE(Shows(Home()));
}

TEST_F(DailyChallenge, NeitherQuittingNorTheClockPaysAGiftTwice) {
    // The day is won but its gift unopened. With one gift claimed before, this is box 2, which
    // holds 50 gold.
    StartAt(12, "set gold 0\nset completedDailyChallenge true\nset totalGiftBoxDailyChallengeClaimed 1");
    Tap("btnDailyChallenge");
    WaitFor("Tap to Open");
    Restart();
    EXPECT_EQ(PlayerData().gold, 0);
    Tap("btnDailyChallenge");
    Hammer("btnDarkBackground");

    // Set back, the clock makes the day it shows the last one, and so the true date begins a new day, with a new gift
    // still to be won.
    for (const auto& [days, isNewDay] : {std::pair(0, false), {-4000, false}, {4000, true}}) {
        // The moves add up, so 4000 days after -4000 leads back to the true date.
        driver.MoveClock(days * DAY);
        Restart();
        // Back from the past, the free ticket is due.
        if (Shows(UI().GetPopUpHomeTicket()))
            Tap("PopUpHomeTicket/btnClose");
        Tap("btnDailyChallenge");
        EXPECT_EQ(CanTap("btnHomeComeback"), !isNewDay) << days;
        EXPECT_EQ(IsShown("giftBoxClose"), isNewDay) << days;
        EXPECT_EQ(PlayerData().gold, 50) << days;
    }
}

TEST_F(DailyChallenge, GiftsGoRoundAndFallBackToGold) {
    // Boxes go round in fours: trail, gold, helper, gold. A helper box gives the helper the player
    // has fewer of, so 2 hints against 5 helicopters yields a hint, but with three of both it pays
    // gold.
    const struct {
        int box, hints, helicopters;
        Gift::Type type;
    } cases[] = {
        {1, 0, 0, Gift::Trail}, {2, 0, 0, Gift::Gold},       {3, 2, 5, Gift::Hint}, {4, 0, 0, Gift::Gold},
        {5, 0, 0, Gift::Trail}, {7, 3, 2, Gift::Helicopter}, {3, 3, 3, Gift::Gold},
    };
    Start();
    PlayerSecret& player = PlayerData();
    for (const auto& box : cases) {
        SCOPED_TRACE(&box - cases);
        player.gold = 0;
        player.helperHintAmount = box.hints;
        player.helperHelicopterAmount = box.helicopters;
        const size_t trails = player.unlockedTrail.size();
        EXPECT_EQ(GrantGift(box.box, box.box).type, box.type);
        EXPECT_EQ(player.gold, box.type == Gift::Gold ? 50 : 0);
        EXPECT_EQ(player.unlockedTrail.size(), trails + (box.type == Gift::Trail));
        EXPECT_EQ(player.helperHintAmount, box.hints + (box.type == Gift::Hint));
        EXPECT_EQ(player.helperHelicopterAmount, box.helicopters + (box.type == Gift::Helicopter));
    }

    for (const ItemData& trail : Config().shopConfig->trailItemData)
        player.unlockedTrail.push_back(trail.id);
    player.gold = 0;
    EXPECT_EQ(GrantGift(1, 1).type, Gift::Gold);
    EXPECT_EQ(player.gold, 50);
}

TEST_F(DailyChallenge, TheSeedSettlesATieBetweenTheHelpers) {
    Start();
    // Both amounts are reset before each grant, because the gift itself breaks the tie: a hint
    // would leave 3 against 2.
    auto tie = [](int seed) {
        PlayerData().helperHintAmount = PlayerData().helperHelicopterAmount = 2;
        return GrantGift(3, seed).type;
    };
    std::vector<Gift::Type> picks;
    // Steps of four from 3 stay on helper boxes.
    for (int seed = 3; seed < 60; seed += 4) {
        picks.push_back(tie(seed));
        EXPECT_EQ(tie(seed), picks.back());
    }
    EXPECT_THAT(picks, testing::AllOf(Contains(Gift::Hint), Contains(Gift::Helicopter)));
}

} // namespace
