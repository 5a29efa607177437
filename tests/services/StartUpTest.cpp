/*
 * Follows the start-up chain from consent through analytics, remote values and social to the ads,
 * and checks which steps run when something is refused, slow, down or damaged. Progress is read
 * from the events raised on the hub, which add up over all starts of a test. Conditions are set
 * before the start they should affect, and a second Boot shows what was stored.
 */
#include "services/ServicesTest.h"

#include "core/store/SecurityPrefs.h"
#include "engine/platform/Preferences.h"
#include "services/abtest/UserVersionData.h"

using namespace Vorn;
using namespace EventList::Service;
using Sdk::Local::ConsentRule;

namespace {

using StartUp = ServicesTest;

TEST_F(StartUp, RunsTheWholeChainOnceAndKeepsVariantAndProfile) {
    Boot();
    for (const char* step : {FIREBASE_LOADED, REMOTE_CONFIG_LOADED, FACEBOOK_LOADED, INIT_AD_DONE, UPDATE_TIME_SERVER})
        EXPECT_EQ(Raised(step), 1) << step;
    EXPECT_TRUE(Services().IsNewInstall());
    EXPECT_TRUE(IsShown("houseBanner"));
    EXPECT_FALSE(IsShown("canvasConsent"));

    // Read from the game instead of fixed, so the test holds for whichever variant this install
    // received.
    const int version = GetGame().abVersion;
    const std::string variant = "AB_20240909_v" + std::to_string(version);
    const std::string id = Services().UserIDFA();
    EXPECT_EQ(LastEvent("AB_20240909")["version"], variant);
    EXPECT_EQ(ReadJournal("analytics", "property").at(0)["value"], variant);
    // Changed only so that the restart can show that the profile was saved.
    PlayerData().gold = 77;

    Boot();
    EXPECT_FALSE(Services().IsNewInstall());
    EXPECT_EQ(PlayerData().gold, 77);
    EXPECT_EQ(GetGame().abVersion, version);
    // Still one after two starts: a stored variant is not announced again.
    EXPECT_EQ(SentEvents("AB_20240909").size(), 1u);
    EXPECT_EQ(Pool::Get<UserVersionData>().GetVersionHistoryParam(3), "1.0.0-" + variant);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Services().UserIDFA(), id);

    Wait(60);
    // One update for each of the two starts and one more within the minute.
    EXPECT_EQ(Raised(UPDATE_TIME_SERVER), 3);
    EXPECT_NEAR(Raised(COUNT_ONE_SEC), 60, 1);
}

TEST_F(StartUp, WhereConsentAppliesNothingRunsUntilThePlayerAccepts) {
    ChangeServices(driver, [](auto& local) { local.consent = ConsentRule::Applies; });
    Configure([](ServicesConfig& config) { config.privacyPolicy = "https://example.org/privacy"; });
    Boot();
    Tap("btnConsentURL");
    EXPECT_THAT(platform.openedAddresses, testing::ElementsAre("https://example.org/privacy"));
    // Reading the policy is not accepting it, so the next start must hold everything back again.
    Boot();
    EXPECT_THAT(raised, testing::IsEmpty());

    // Consent comes in two steps: accepting lets the first services run, but the ads wait for the
    // form's own button.
    Tap("btnAccept");
    Wait(1);
    EXPECT_EQ(Raised(FIREBASE_LOADED), 1);
    EXPECT_EQ(Raised(INIT_AD_DONE), 0);
    Tap("btnAgree");
    Wait(0.25);
    EXPECT_EQ(Raised(INIT_AD_DONE), 1);

    // No tap this time: both answers were stored, so the ads start by themselves and the total
    // becomes 2.
    Boot();
    EXPECT_EQ(Raised(INIT_AD_DONE), 2);
}

TEST_F(StartUp, ASilentMediationServiceBringsThePanelAfterFiveSeconds) {
    ChangeServices(driver, [](auto& local) { local.isMediationDown = true; });
    Start();
    // 4.8 and then 0.3 seconds straddle the limit of five.
    Wait(4.8);
    EXPECT_TRUE(IsShown("loadingObj"));
    EXPECT_FALSE(CanTap("btnAccept"));
    Wait(0.3);
    // Tap would wait for the button, so this is what pins the five seconds.
    EXPECT_TRUE(CanTap("btnAccept"));
    Tap("btnAccept");
    Wait(1);
    EXPECT_EQ(Raised(FACEBOOK_LOADED), 1);
    // Accepting lets the other services run, but without mediation the ads stay off.
    EXPECT_EQ(Raised(INIT_AD_DONE), 0);
}

TEST_F(StartUp, ABlankMediationKeyAsksForConsentAndLeavesAdsOff) {
    // A key of nothing but spaces must count as missing.
    Configure([](ServicesConfig& config) { config.ApplovinConfig.android.appID = "  "; });
    Start();
    EXPECT_TRUE(Logged("Applovin ID null, cannot init SDK for Consent"));
    Tap("btnAccept");
    Wait(1);
    EXPECT_EQ(Raised(INIT_AD_DONE), 0);
    EXPECT_FALSE(IsShown("houseBanner"));
}

TEST_F(StartUp, FailingServicesDoNotHoldUpTheAds) {
    ChangeServices(driver, [](auto& local) {
        local.isAnalyticsDown = local.isSocialDown = local.isConsentDown = local.isBiddingDown = true;
        local.isAdvertisingIdDown = true;
    });
    Boot();
    EXPECT_EQ(Raised(FIREBASE_LOADED) + Raised(REMOTE_CONFIG_LOADED), 0);
    // Raised although the social service is down, so the chain goes on to the ads.
    EXPECT_EQ(Raised(FACEBOOK_LOADED), 1);
    EXPECT_THAT(SentEventNames(), testing::IsEmpty());
    EXPECT_FALSE(Services().IsHaveIDFA());
    EXPECT_TRUE(Services().IsRewardLoaded());
}

TEST_F(StartUp, ATestDeviceGetsTheConsentFormAnywhere) {
    Boot();
    // Set while the game runs and effective from the next start. No consent rule is set here, so
    // the form can only come from this entry.
    Preferences::SetString(ServicesController::CMP_DEVICE_HASHED_ID, "tester");
    Boot();
    EXPECT_TRUE(CanTap("btnAgree"));
}

TEST_F(StartUp, TheEditorStartsNoAdsAndGrantsRewardsAtOnce) {
    platform.device.isEditor = true;
    Start();
    Tap("btnAccept");
    Wait(1);
    EXPECT_EQ(Raised(REMOTE_CONFIG_LOADED), 1);
    EXPECT_EQ(Raised(FACEBOOK_LOADED) + Raised(INIT_AD_DONE), 0);
    bool isRewarded = false;
    // The reward is granted inside the call, before it returns, so the flag can be checked without
    // waiting.
    Services().ShowRewardAds([&] { isRewarded = true; });
    EXPECT_TRUE(isRewarded);
}

TEST_F(StartUp, DamagedRecordsStartAfresh) {
    driver.afterBuild.push_back([] {
        // One field of the wrong type discards the whole record, including the valid total of 2,
        // hence the 0 below. The other entries are cut short, unreadable or out of range, and the
        // chain must still run to its end.
        SecurityPrefs::SetString("ServiceData", R"({"revTotalAd":2,"isNoAds":"yes"})");
        SecurityPrefs::SetString("AnalyticEventData", "[");
        SecurityPrefs::SetString("UserVersionData", R"({"listInfo":[{"abFullName":"nonsense"}]})");
        Preferences::SetString("Retention.FirstTime", "soon");
        Preferences::SetInt("AB_20240909", -4);
    });
    Boot();
    EXPECT_EQ(Services().GetRevAllAd(), 0);
    EXPECT_EQ(Raised(EventList::GamePlay::APPLY_AB_TEST), 1);
    EXPECT_EQ(Raised(UPDATE_TIME_SERVER), 1);
}

TEST_F(StartUp, AWrongConfigurationStopsTheStartAndNamesFileAndField) {
    // Replaces the asset for this start. The message must lead to the entry by file, index and
    // field, so that a bad table can be found from the error alone.
    platform.assetOverrides["config/ab_tests.json"] =
        R"({"abTests": [{"KeyName": "AB_soon", "ListEventsAB": [], "ListRandomRatio": []}]})";
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::exception>(
                                      testing::ContainsRegex("ab_tests.json.*abTests\\[0\\].KeyName")));
}

} // namespace
