/*
 * Checks the rewards handed out around the home: the free ticket on its timer, the jigsaw gift box
 * filled by wins, and the daily ladder of watched ads. Each journey sets the profile or the clock
 * close to the moment that matters, claims through the popup and restarts to see what was saved.
 * Hammer stands in for an impatient player, so a claim that pays more than once shows up as a
 * wrong amount.
 */
#include "core/audio/AudioController.h"
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "engine/platform/Clock.h"
#include "journeys/HomeJourney.h"
#include "meta/ladder/PopUpWatchAdsDaily.h"
#include "meta/ticket/PopUpHomeTicket.h"

using namespace Vorn;

namespace {

constexpr double HOUR = 3600;

class FreeTicket : public HomeJourney {
protected:
    static bool IsOffered() { return Shows(UI().GetPopUpHomeTicket()); }
};

TEST_F(FreeTicket, ComesAfterFiveMinutesAndThenEveryTwentyHours) {
    StartAt(4);
    const int tickets = PlayerData().ticket;
    // This is 70 seconds short of five minutes, and the time spent since the start counts as well.
    // The offer must not come during the eight seconds below but soon after them.
    driver.MoveClock(230);
    Restart();
    EXPECT_TRUE(Sees("00h 01'"));
    Wait(8);
    EXPECT_FALSE(IsOffered());
    WaitUntil(IsOffered, 3);
    Hammer("PopUpHomeTicket/btnClaim");
    EXPECT_EQ(PlayerData().ticket, tickets + 1);
    // Waits for the ticket to appear before waiting for it to go, since it is also absent before
    // its flight begins.
    WaitUntil([] { return IsShown("imgTicket"); });
    WaitUntil([] { return !IsShown("imgTicket"); });

    driver.MoveClock(19.9 * HOUR);
    Restart();
    EXPECT_FALSE(IsOffered());
    driver.MoveClock(0.1 * HOUR);
    Restart();
    Tap("PopUpHomeTicket/btnClaimAds");
    // An ad closed early pays nothing and leaves the offer open, so it can be tried again. Watched
    // to the end it pays two, which with the first claim makes three.
    CloseAd(driver);
    EXPECT_TRUE(IsOffered());
    WaitForAds(driver);
    Tap("PopUpHomeTicket/btnClaimAds");
    WatchAd(driver);
    EXPECT_EQ(LastEvent("sra_position")["position"], "claimx2_ticket");

    Restart();
    EXPECT_EQ(PlayerData().ticket, tickets + 3);
    EXPECT_FALSE(IsOffered());
}

TEST_F(FreeTicket, ATicketThatLandsWhileTheLastOnesSoundPlaysDoesNotStartItAgain) {
    StartAt(4);
    driver.MoveClock(300);
    Restart();
    WaitUntil(IsOffered);
    Hammer("PopUpHomeTicket/btnClaim");
    Settings::AudioController& audio = GetAudioController();
    const auto isPlaying = [&] { return audio.IsPlaying(EventList::Audio::CLAIM_TICKET); };
    WaitUntil(isPlaying);

    // The same flight again, as when the next ticket is claimed.
    UI().GetPopUpHomeTicket()->onHideDone();
    WaitUntil([] { return IsShown("imgTicket"); });
    WaitUntil([] { return !IsShown("imgTicket"); });
    // If the sound had already ended, the measurement below would prove nothing.
    ASSERT_TRUE(isPlaying());
    double seconds = 0;
    // Steps frame by frame and adds up how long the sound goes on after the second landing. A
    // restarted sound would last longer than the small rest allowed here, and the cap of 3 seconds
    // keeps the loop from running on.
    for (; isPlaying() && seconds < 3; seconds += Playtest::Driver::FRAME)
        driver.Step();
    EXPECT_LT(seconds, 0.2);
}

TEST_F(FreeTicket, AnySettingOfTheClockOffersAtMostOneAndLeavesAWayOn) {
    StartAt(4, "flag isLimitRewardAds true");
    // Set back from 2400, the clock makes the player wait one full wait, no more.
    for (const auto& [moment, isDue] : {std::pair(DateTime(2400, 1, 1), true),
                                        {DateTime(1, 1, 2), false},
                                        {DateTime(1, 1, 2, 19, 59), true},
                                        {DateTime(9999, 12, 31, 23, 59, 30), true}}) {
        // Sets the clock to an absolute moment, where MoveClock shifts it. The last case lies
        // thirty seconds before the end of the year 9999, so a wait counted from there runs past
        // that year.
        platform.wallClock = moment;
        Restart();
        ASSERT_EQ(IsOffered(), isDue) << moment.ToString();
        // Either text will do for a full wait, since a little time goes by between setting the
        // clock and reading the label.
        if (isDue)
            Tap("PopUpHomeTicket/btnClose");
        else
            EXPECT_TRUE(Sees("20h 00'") || Sees("19h 59'")) << moment.ToString();
        // Goes through the ticket label and the ads popup to show that the home still responds,
        // whatever the date.
        Tap("ticketCooldown");
        Tap("btnWatchAdsDaily");
        Tap("PopUpWatchAdsDaily/btnClose");
        Wait(1);
        EXPECT_TRUE(CanTap("btnPlay")) << moment.ToString();
    }
}

using JigsawBox = HomeJourney;

// Four pieces fill the box. With three, a tap just brings up a hint, and the win adds the last
// one.
TEST_F(JigsawBox, FillsWithAWinAndItsFirstCarIsFree) {
    StartAt(25, "flag sagaMapVersion 3\nset jigsawPiecesSagaMap 3");
    Tap("btnGiftBox");
    EXPECT_TRUE(IsShown("imgPopUpGiftBox"));
    EXPECT_FALSE(Shows(UI().GetPopUpHomeGiftBox()));

    WinAndGoHome();
    EXPECT_TRUE(IsShown("imgJigsawGiftBoxIcon"));
    WaitUntil([] { return IsShown("btnGiftBoxFull"); });
    const size_t cars = PlayerData().unlockedCarSkin.size();
    Tap("btnGiftBox");
    Hammer("PopUpHomeGiftBox/btnClaim");
    EXPECT_TRUE(IsShown("imgCarSkinCard"));
    EXPECT_FALSE(IsShown("btnGiftBoxFull"));

    Restart();
    const PlayerSecret& player = PlayerData();
    EXPECT_TRUE(Config().shopConfig->GetCarData().isUnlockByGiftBox);
    // Stops here if no car was added, as the lines below read the last entry. That entry must also
    // be the skin in use.
    ASSERT_EQ(player.unlockedCarSkin.size(), cars + 1);
    EXPECT_EQ(player.unlockedCarSkin.back(), player.currentSkinIndex);
    EXPECT_TRUE(player.unlockedCarSkinTime.contains(player.currentSkinIndex));
    EXPECT_EQ(player.jigsawPiecesSagaMap, 0);
    EXPECT_EQ(player.totalGiftBoxSagaMapClaimed, 1);
}

TEST_F(JigsawBox, ALaterBoxCostsAnAdOrIsDeclinedAndHoldsGoldOnceEveryCarIsOwned) {
    StartAt(26, "flag sagaMapVersion 3\nset jigsawPiecesSagaMap 4\nset totalGiftBoxSagaMapClaimed 1\nset gold 7");
    // With all cars owned the box has no car left to give and pays 50 gold.
    for (const CarData& car : Config().shopConfig->carItemData)
        PlayerData().unlockedCarSkin.push_back(car.id);
    Tap("btnGiftBox");
    // When the ad button first takes taps, the way to decline is still hidden. The tap on it
    // further down waits for it to appear.
    WaitUntil([&] { return CanTap("PopUpHomeGiftBox/btnClaimAds"); });
    EXPECT_FALSE(IsShown("PopUpHomeGiftBox/btnClaim") || IsShown("PopUpHomeGiftBox/btnNoThanks"));
    Tap("PopUpHomeGiftBox/btnNoThanks");
    // Declining empties the box without pay, and it isn't counted as claimed: the total goes from
    // 1 to 2 through the later box alone.
    EXPECT_EQ(PlayerData().jigsawPiecesSagaMap, 0);
    EXPECT_EQ(PlayerData().gold, 7);

    Run("set jigsawPiecesSagaMap 4");
    Tap("btnGiftBox");
    Tap("PopUpHomeGiftBox/btnClaimAds");
    WatchAd(driver);
    WaitFor("57");
    Restart();
    EXPECT_EQ(PlayerData().gold, 57);
    EXPECT_EQ(PlayerData().totalGiftBoxSagaMapClaimed, 2);
}

using AdLadderJourney = HomeJourney;

TEST_F(AdLadderJourney, PaysEachPrizeOnceAndStartsAgainAtMidnight) {
    // Sets the day's count directly instead of watching that many ads, then watches one real one.
    // Having no helicopters makes the helper button offer the ad. The restart at the end brings
    // back the home, where the next call has to begin.
    auto watchAdForHelicopter = [&](int watchedBefore) {
        PlayerData().totalRewardWatchedToday = watchedBefore;
        PlayerData().helperHelicopterAmount = 0;
        Tap("btnPlay");
        Tap("btnHelper");
        EXPECT_TRUE(Sees(fmt::format("{} times left", 8 - watchedBefore)));
        WaitForAds(driver);
        Tap("btnUseHelperAds");
        WatchAd(driver);
        Restart();
    };
    StartAt(7, "flag isLimitRewardAds true\nset gem 0");
    EXPECT_FALSE(IsShown("imgNotiWatchAdsDaily"));
    // Three ads and the one watched here make four, which earns the small prize. The later call
    // goes from seven to eight, the day's limit, for the big one.
    watchAdForHelicopter(3);
    EXPECT_TRUE(IsShown("imgNotiWatchAdsDaily"));
    Tap("btnWatchAdsDaily");
    Hammer("smallPrize/btnClaim");
    EXPECT_EQ(PlayerData().gem, 10);
    EXPECT_FALSE(CanTap("bigPrize/btnClaim") || IsShown("imgNotiWatchAdsDaily"));
    Tap("PopUpWatchAdsDaily/btnClose");

    watchAdForHelicopter(7);
    Tap("btnWatchAdsDaily");
    Hammer("bigPrize/btnClaim");
    Restart();
    // The big prize adds 25 to the 10 from the small one.
    EXPECT_EQ(PlayerData().gem, 35);
    EXPECT_FALSE(IsShown("imgNotiWatchAdsDaily"));

    Tap("btnWatchAdsDaily");
    Wait(1);
    const PopUpWatchAdsDaily& ladder = *UI().GetPopUpWatchAdsDaily();
    EXPECT_EQ(ladder.levelBarFill->FillAmount(), 1);
    EXPECT_EQ(Playtest::FindNodes("imgClaimed").size(), 2u);
    // Moves to one second past midnight. At 18:00 that is 86400 - 64800 + 1 = 21601 seconds. The
    // popup stays open meanwhile, so it has to reset itself without being shown anew.
    driver.MoveClock(24 * HOUR - Clock::Now().TimeOfDay().TotalSeconds() + 1);
    Wait(1);
    EXPECT_EQ(ladder.levelBarFill->FillAmount(), 0);
    EXPECT_EQ(ladder.imgCheckpoint->GetRectTransform().AnchoredPosition().y, PopUpWatchAdsDaily::LOW_POS_Y);
    EXPECT_TRUE(Sees("Reset in 23h 59'"));
    EXPECT_FALSE(IsShown("imgClaimed") || CanTap("smallPrize/btnClaim"));

    // A clock set back a few days starts a new counting day rather than waiting for the old one to end.
    PlayerData().totalRewardWatchedToday = 5;
    driver.MoveClock(-3 * 24 * HOUR);
    Wait(1);
    EXPECT_EQ(PlayerData().totalRewardWatchedToday, 0);
    // The next reset must lie less than a day ahead of the earlier date, not at the midnight set
    // before the clock went back.
    EXPECT_LT(DateTime(PlayerData().resetWatchAdsDailyTime) - Clock::Now(), TimeSpan::FromDays(1));
    EXPECT_EQ(ladder.levelBarFill->FillAmount(), 0);
}

TEST_F(AdLadderJourney, ItsGemCounterLiesClearOfThePlayButtonBeneath) {
    StartAt(7, "flag isLimitRewardAds true");
    Tap("btnWatchAdsDaily");
    Wait(1);
    EXPECT_FALSE(Overlap("PopUpWatchAdsDaily/txtCurrentGem", "ScreenHomeSaga/btnPlay"));
}

} // namespace
