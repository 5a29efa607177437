/*
 * Runs the whole game and asks its ad services for rewarded ads, interstitials and banners under
 * different supplies and switches. A test usually sets the supply or configuration, starts the
 * game, asks for an ad and then watches it or closes it early. The outcome is read from the
 * callbacks noted in calls, the analytics events sent and the events raised on the hub. What is
 * meant to affect the first load must be set before the start, because loading begins during it.
 * The last test needs no game and checks the choice between ad services by price.
 */
#include "services/ServicesTest.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Time.h"
#include "sdk/local/LocalSuite.h"
#include "services/ads/AdsMock.h"
#include "services/ads/EcpmAdsModule.h"
#include "services/ads/placements/AdvertyController.h"
#include "services/ads/placements/BannerAdsUI.h"

using namespace Vorn;
using Sdk::Local::AdSupply;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Ads : public ServicesTest {
protected:
    // Callback names in the order they ran. Nothing clears it, so each expectation lists
    // everything since the test began.
    std::vector<std::string> calls;

    // The callback keeps this and the bare pointer, so pass string literals and let it run only
    // while the fixture lives.
    Action Note(const char* call) {
        return [this, call] { calls.emplace_back(call); };
    }

    // "skip" runs when the ad fails to display, not when the player closes it early.
    void OfferReward(bool isResetInterCD = false) {
        Services().ShowRewardAds(Note("reward"), Note("skip"), isResetInterCD);
    }
    // The result tells whether the cool-down and the no-ads switch let the request through, not
    // whether an ad appeared: with no fill it is still true. "close" runs on a refusal by the
    // cool-down too, so the caller can go on.
    bool AskInterstitial() { return Services().ShowFullAdsWithTime(60, Note("close"), Note("shown"), "next"); }

    // Works before the start and also in mid-run, where later loads meet the new supply.
    void Supply(AdSupply supply) {
        ChangeServices(driver, [supply](auto& local) { local.adSupply = supply; });
    }

    static Sdk::Local::LocalSuite& Local() { return Global<Sdk::Local::LocalSuite>(); }
};

TEST_F(Ads, AWatchedAdRewardsOnceItIsClosedAndHoldsTheGameMeanwhile) {
    Boot();
    OfferReward();
    const double gameTime = Time::Now();
    EXPECT_TRUE(Sees("Reward in 3"));
    // 2.9 and then 0.2 seconds straddle the three-second card: no finish button at 2.9, one at
    // 3.1.
    Wait(2.9);
    EXPECT_FALSE(CanTap("btnFinishAd"));
    Wait(0.2);
    // The card running out is not enough; the reward waits for the tap. The equal game time shows
    // that the clock stood still meanwhile.
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Time::Now(), gameTime);

    EXPECT_TRUE(CanTap("btnFinishAd")) << "the card runs three seconds";
    Tap("btnFinishAd");
    EXPECT_THAT(calls, ElementsAre("reward"));
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_EQ(Raised(EventList::GamePlay::HIDE_FULL_SCREEN_BY_MEDIATION_ADS), 1);
    EXPECT_EQ(LastEvent("show_reward_ad")["count"], "1");
    EXPECT_EQ(LastEvent("rev_reward_ad")["ad_unit_id"], "house-reward");
    EXPECT_TRUE(Services().IsRewardLoaded());
}

TEST_F(Ads, ClosingEarlyCallsNothingAndTheNextOfferWorks) {
    Boot();
    OfferReward();
    Wait(2.5);
    CloseAd(driver);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(SentEvents("show_reward_ad"), IsEmpty());

    // Had the first offer's callback survived, "reward" would be noted twice here.
    OfferReward();
    WatchAd(driver);
    EXPECT_THAT(calls, ElementsAre("reward"));
}

TEST_F(Ads, TheSecondTapOfTheOneThatAskedForAnAdDoesNotCloseIt) {
    Boot();
    OfferReward();
    WaitUntil(IsAdShowing);
    KeepTappingOnArrival("btnCloseAd");
    EXPECT_TRUE(IsAdShowing());
    CloseAd(driver);
    EXPECT_FALSE(IsAdShowing());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Ads, WithNoFillAnOfferOnlySaysSoAndAnInterstitialLetsThePlayerPass) {
    Supply(AdSupply::NoFill);
    Boot();
    OfferReward();
    Wait(0.5);
    EXPECT_TRUE(Sees("The ads is not ready"));
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_TRUE(AskInterstitial());
    // The second request comes well within 60 seconds, so it passes only because the first one
    // started no cool-down.
    EXPECT_TRUE(AskInterstitial()) << "a failure starts no cool-down";
    EXPECT_THAT(calls, ElementsAre("close", "close"));
    EXPECT_THAT(SentEvents("show_full_ad"), IsEmpty());
}

TEST_F(Ads, AFailedLoadIsRetriedThriceAndThenLeftToThePreloadLoop) {
    Supply(AdSupply::NetworkError);
    // Start instead of Boot, so that the waits count from the start itself.
    Start();
    Log::SetFilter(LogLevel::Info);
    Wait(1.25);
    // Four failures are the first attempt and its three retries.
    EXPECT_EQ(std::ranges::count(driver.log, "InterstitialAd_OnAdFailedToLoad : NetworkError"), 4);
    EXPECT_EQ(std::ranges::count(driver.log, "RewardedAdsView_OnAdFailedToLoad : NetworkError"), 4);

    Supply(AdSupply::Fill);
    // With the retries used up, fill alone changes nothing: about 2.25 seconds after the start
    // there is still no ad, and by 3.25 the preload loop has fetched one.
    Wait(1);
    EXPECT_FALSE(Services().IsRewardLoaded());
    Wait(1);
    EXPECT_TRUE(Services().IsRewardLoaded());
    EXPECT_EQ(Local().Bidding().RequestCount(), 3) << "one bid for each format, however often it loads";
    EXPECT_TRUE(Local().Mediation().ExtraParameters("house-full").contains("amazon_ad_response"));
}

TEST_F(Ads, AnAdThatFailsToDisplayIsSkippedAndNotCounted) {
    Supply(AdSupply::DisplayFails);
    Boot();
    OfferReward();
    // A failed interstitial runs "not shown" and then "close", never "shown", so the game moves on
    // all the same.
    Services().ShowFullAds(Note("close"), Note("shown"), Note("not shown"));
    Wait(0.1);
    EXPECT_THAT(calls, ElementsAre("skip", "not shown", "close"));
    EXPECT_EQ(Services().GetEventCount("show_reward_ad") + Services().GetEventCount("show_full_ad"), 0);
}

TEST_F(Ads, InterstitialsKeepTheirCoolDownWhichARewardMayRestart) {
    Boot();
    EXPECT_TRUE(AskInterstitial());
    EXPECT_THAT(calls, IsEmpty());
    WatchAd(driver);
    EXPECT_THAT(calls, ElementsAre("shown", "close"));
    EXPECT_EQ(LastEvent("show_full_ad")["position"], "next");
    EXPECT_EQ(Raised(EventList::Service::PUSH_SHOW_INTER), 1);

    // 59 seconds is one short of the cool-down and is refused; one more second completes the 60.
    driver.Pause(59);
    EXPECT_FALSE(AskInterstitial());
    EXPECT_THAT(calls, ElementsAre("shown", "close", "close"));
    driver.Pause(1);
    // The order matters: the plain reward must leave the interstitial available before the second
    // reward restarts the cool-down. The other way round, the plain case would fail.
    for (const bool isResetInterCD : {false, true}) {
        OfferReward(isResetInterCD);
        WatchAd(driver);
        EXPECT_EQ(Services().IsCanShowFullAdsWithTime(60), !isResetInterCD);
    }
}

TEST_F(Ads, NavigationIsFreeOfInterstitialsBeforeLevelTen) {
    Boot();
    for (const int level : {9, 10}) {
        PlayerData().level = level;
        Services().ShowFullAdsBefore("retry", Note("navigate"));
        // One "navigate" is right in both passes. At level 9 it runs at once; at level 10 the
        // second one is still waiting behind the open ad.
        EXPECT_THAT(calls, ElementsAre("navigate"));
        EXPECT_EQ(IsAdShowing(), level == 10);
    }
    EXPECT_EQ(SentEvents("sfa_position").size(), 1u);
}

TEST_F(Ads, TheNoAdsSwitchLastsAndLeavesRewardedAdsAlone) {
    Boot();
    Services().ActiveNoAds(true);
    EXPECT_FALSE(IsShown("houseBanner"));
    // The restart shows that the switch is stored; turning it off below brings the banner back
    // without another start.
    Boot();
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_FALSE(AskInterstitial());
    EXPECT_FALSE(Services().IsCanShowFullAds());
    EXPECT_TRUE(Services().IsRewardLoaded());
    Services().ActiveNoAds(false);
    EXPECT_TRUE(IsShown("houseBanner"));
}

TEST_F(Ads, CountEventsStopAtAHundred) {
    Boot();
    // The stored counts make the next ad of each kind number 95 and then number 100, and only the
    // former is reported.
    for (const int before : {94, 99}) {
        Services().DataNormal().SetInt("EventCount.show_reward_ad", before);
        Services().DataNormal().SetInt("EventCount.show_full_ad", before);
        OfferReward();
        WatchAd(driver);
        Services().ShowFullAds("next", nullptr);
        CloseAd(driver);
    }
    EXPECT_EQ(SentEvents("reward_95").size(), 1u);
    EXPECT_THAT(SentEvents("reward_100"), IsEmpty());
    EXPECT_EQ(Raised(EventList::Service::PUSH_SHOW_INTER), 1);
}

TEST_F(Ads, APaidImpressionReachesTheTotalsTheMilestonesAndAttribution) {
    Boot();
    // 0.0625 lies between the 5 and 10 cent steps and is exact in binary, so its text can be
    // compared without rounding.
    ChangeServices(driver, [](auto& local) { local.adRevenue = 0.0625; });
    AskInterstitial();
    WatchAd(driver);
    EXPECT_EQ(LastEvent("rev_all_ad_5_cent")["value"], "0.0625");
    EXPECT_THAT(SentEvents("rev_all_ad_10_cent"), IsEmpty());
    EXPECT_EQ(LastEvent("ad_impression")["ad_unit_name"], "house-full");
    EXPECT_EQ(LastEvent("show_full_ad")["cumulative_revenue"], "0.0625");
    EXPECT_EQ(ReadJournal("attribution", "ad_revenue").back()["revenue"], "0.0625");
}

TEST_F(Ads, PlaceholdersFitTheBannerWithinTheirLimits) {
    BannerAdsUI* placeholder = nullptr;
    // Captures the pointer by reference, so it can be written before the game exists but must not
    // be called until placeholder is set.
    const auto height = [&] { return placeholder->GetNode().Get<RectTransform>()->Size().y; };
    Start();
    placeholder = &Find<BannerAdsUI>();
    // Sizes are held between 100 and 400: 1000 gives 400, and 50 below gives 100. Once the banner
    // has arrived, its height plus 10 replaces this value.
    placeholder->SetSize(1000);
    EXPECT_EQ(height(), 400);
    Wait(0.25);
    EXPECT_NEAR(height(), Playtest::FindNodes("houseBanner").at(0)->Get<RectTransform>()->Size().y + 10, 0.01);
    placeholder->SetSize(50);
    EXPECT_EQ(height(), 100);

    Services().ShowWhiteBanner();
    EXPECT_NEAR(Find<BannerAds>().GetNode().Get<RectTransform>()->Size().y, 120, 0.01);
}

TEST_F(Ads, TheBannersRoomIsKeptOnlyWhileThereIsABanner) {
    // The banner and its room must agree, or a level would show an empty strip or a covered board.
    const auto expectInALevel = [&](bool hasBanner) {
        Boot();
        Run("start Normal 2\nwait 0.5");
        EXPECT_EQ(IsShown("houseBanner"), hasBanner);
        EXPECT_EQ(IsShown("bannerPlaceholder"), hasBanner);
    };
    // The build's switch takes away the full-screen ads only.
    Configure([](ServicesConfig& config) { config.IsNoAds = true; });
    expectInALevel(true);
    Services().ActiveNoAds(true);
    expectInALevel(false);
}

TEST_F(Ads, TheBillboardGoesWhereTheBoardSays) {
    Boot();
    const Node& billboard = Find<AdvertyBillboard>().GetNode();
    EventController::RaiseEvent(EventList::GamePlay::ADVERTY_NEW_GAME, {.p0 = true, .p1 = Vec3(2, 5, 0)});
    EXPECT_TRUE(billboard.IsActiveSelf());
    EXPECT_EQ(billboard.Position(), Vec3(2, 5, 0));
    // The event sets only the billboard's own flag and position; an inactive parent still hides
    // it.
    EXPECT_FALSE(billboard.IsActiveInHierarchy()) << "no road board is showing";
    EventController::RaiseEvent(EventList::GamePlay::ADVERTY_NEW_GAME, {.p0 = false, .p1 = Vec3(0)});
    EXPECT_FALSE(billboard.IsActiveSelf());
}

TEST_F(Ads, AWaterfallOffersTheBestPayingServiceThatIsReady) {
    struct Priced : AdsMock {
        double price;
        Priced(bool isLoaded, double ecpm) : AdsMock(isLoaded), price(ecpm) {}
        double GetEcpm(AdsEnum) const override { return price; }
    };
    const auto priced = [](bool isLoaded, double ecpm) { return std::make_shared<Priced>(isLoaded, ecpm); };
    // For a listed format the best loaded price wins: 9 is not loaded, so 5 beats 3 and 1.
    // INTERSTITIAL is not listed and gets the first service's price, 1.
    const EcpmAdsModule waterfall(priced(true, 1), {priced(false, 9), priced(true, 5), priced(true, 3)},
                                  {AdsEnum::REWARD});
    EXPECT_EQ(waterfall.GetEcpm(AdsEnum::REWARD), 5);
    EXPECT_EQ(waterfall.GetEcpm(AdsEnum::INTERSTITIAL), 1);
}

} // namespace
