/*
 * Spins the lucky wheel with tickets and ads and checks that the stored amounts match the segment
 * shown under the pointer. Each test opens the wheel from a profile it sets itself, spins, reads
 * the prize from the stopped segment and claims it. Repeated taps and restarts then show that a
 * prize is paid once and kept.
 */
#include "journeys/HomeJourney.h"
#include "meta/wheel/ScreenLuckyWheel.h"

namespace Vorn {
namespace {

using Prize = LuckyWheelRewardType;

struct WheelJourney : HomeJourney {
    void Open(const std::string& profile) {
        Start();
        // The restart makes the game load the values that were just set, and the profile comes
        // after the level so that it can override it.
        Run("set level 6\n" + profile + "\nrestart");
        Tap("btnLuckyWheel");
    }

    /// Waits for the reward panel, and returns the segment that has stopped under the pointer.
    const UIRewardSegment& Landed() {
        // The pointer is at the top, so the segment with the highest node is the winner. Its angle
        // may be off upright by up to 10 degrees, and the extra 0.01 absorbs rounding.
        WaitUntil([] { return IsShown("screenLuckyWheelReward"); });
        const auto& segments = UI().GetScreenLuckyWheel()->segments;
        const auto& top = **std::ranges::max_element(segments, {}, [](auto& it) { return it->GetNode().Position().y; });
        EXPECT_LE(std::abs(DeltaAngle(0, top.GetNode().EulerAngles().z)), 10.01);
        return top;
    }
};

TEST_F(WheelJourney, TwelveSpinsPayWhatThePointerShowsWithTheScarcerHelperOnEveryThird) {
    Open("set ticket 12\nset gold 0\nset helperHintAmount 0\nset helperHelicopterAmount 0");
    int gold = 0;
    std::vector<std::tuple<int, Prize, int>> helpers;
    for (int spin = 1; spin <= 12; ++spin) {
        Tap("btnSpinTicket");
        EXPECT_FALSE(CanTap("btnBack") || CanTap("btnSpinTicket") || CanTap("btnSpinAds"));
        const UIRewardSegment& prize = Landed();
        if (prize.rewardType == Prize::Gold)
            gold += prize.rewardAmount;
        else
            helpers.emplace_back(spin, prize.rewardType, prize.rewardAmount);
        Tap("btnClaimReward");
    }
    // Both helpers start at 0 and the helicopter wins a tie. At spin 6 the hints stand at 0
    // against 1, at spin 9 both are 1, and at spin 12 the hints are behind again at 1 against 2.
    // The sums are the 3 hints and 2 helicopters checked after the restart.
    EXPECT_EQ(helpers,
              (decltype(helpers){
                  {3, Prize::Helicopter, 1}, {6, Prize::Hint, 1}, {9, Prize::Helicopter, 1}, {12, Prize::Hint, 2}}));
    EXPECT_FALSE(CanTap("btnSpinTicket"));
    Tap("btnBack");
    EXPECT_TRUE(IsShown("ScreenHomeSaga"));

    Restart();
    EXPECT_EQ(PlayerData().ticket, 0);
    EXPECT_EQ(PlayerData().gold, gold);
    EXPECT_EQ(PlayerData().helperHintAmount, 3);
    EXPECT_EQ(PlayerData().helperHelicopterAmount, 2);
}

TEST_F(WheelJourney, TheLastTicketSpinsOnceAndItsPrizePaysOnceHoweverFastTheyAreTapped) {
    // A spin count of 0 keeps this spin off the third, where a helper is paid, so the prize is
    // gold.
    Open("set ticket 1\nset gold 0\nset spinCount 0");
    Hammer("btnSpinTicket");
    EXPECT_EQ(PlayerData().ticket, 0);
    EXPECT_EQ(PlayerData().spinCount, 1);
    const int amount = Landed().rewardAmount;
    Hammer("btnClaimReward");
    Wait(2);
    EXPECT_FALSE(CanTap("btnSpinTicket"));

    Restart();
    EXPECT_EQ(PlayerData().ticket, 0);
    EXPECT_EQ(PlayerData().gold, amount);
}

TEST_F(WheelJourney, AnAdSpinsAndDoublesOnlyWhenWatchedAndPaysOnce) {
    Open("set ticket 0\nset gold 0");
    WaitForAds(driver);
    Tap("btnSpinAds");
    CloseAd(driver);
    EXPECT_EQ(PlayerData().spinCount, 0);

    WaitForAds(driver);
    Tap("btnSpinAds");
    WatchAd(driver);
    EXPECT_EQ(LastEvent("sra_position")["position"], "spin_luckyw");
    const int amount = Landed().rewardAmount;

    WaitForAds(driver);
    // The point is looked up once, so the second tap lands on the same spot even if the button has
    // gone by then.
    const Vec2 offer = Playtest::FindTap("btnClaimRewardAds").point.value();
    Tap(offer);
    Tap(offer);
    WatchAd(driver);
    // The pause leaves time for a second ad or payment caused by the second tap to show up.
    Wait(5);
    EXPECT_FALSE(IsAdShowing());
    EXPECT_EQ(PlayerData().gold, 2 * amount);
    EXPECT_EQ(SentEvents("click_btn_claimx2_luckyw").size(), 1u);
}

} // namespace
} // namespace Vorn
