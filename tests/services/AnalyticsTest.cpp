/*
 * Checks what each of three sinks, analytics, social and attribution, receives when the game
 * pushes an event. Every sink writes a journal that outlasts a restart, so counts cover all starts
 * of a test. The event table decides which sinks get an event and whether it is sent only once,
 * while stored records carry counts, dates and revenue from one start to the next.
 */
#include "services/ServicesTest.h"

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceData.h"

using namespace Vorn;

namespace {

class Analytics : public ServicesTest {
protected:
    static long Received(const char* service, const std::string& name) {
        return std::ranges::count(ReadJournal(service), name, &SentEvent::name);
    }

    // Attribution journals an event under its token instead of its name. An event without a row
    // makes at throw.
    static std::string Token(const std::string& eventName) {
        return Services().config->adjustEventConfig->GetDictEvent().at(eventName);
    }
};

TEST_F(Analytics, EachSinkGetsAnEventInItsOwnForm) {
    Boot();
    // A baseline, so that whatever the start-up wrote does not count.
    const size_t attributed = ReadJournal("attribution").size();
    Pool::Get<ServiceData>().SetDictEventParam("big win-x", [] { return Sdk::EventParams{{"lucky", true}}; });
    // Two pushes bring the count to 2, which also replaces the caller's own "count". The main sink
    // gets the name with underscores, social gets it unchanged, and the flag true arrives as 1.
    for (int i = 0; i < 2; ++i)
        Services().PushEvent("big win-x", "home", 1, {{"level", 7}, {"count", "mine"}});
    EXPECT_EQ(LastEvent("big_win_x").json, R"({"value":7.0,"currency":"USD","level":7,"count":2,"Dx":1,"Dy":1,)"
                                           R"("cumulative_revenue":0.0,"position":"home","lucky":1})");
    EXPECT_EQ(Received("social", "big win-x"), 2);
    EXPECT_EQ(ReadJournal("attribution").size(), attributed) << "it has no token";

    Services().PushEvent("rev_all_ad", 0.5f);
    EXPECT_EQ(Received("analytics", "rev_all_ad"), 0) << "the table keeps it from this sink";
    EXPECT_EQ(ReadJournal("attribution").back()["revenue"], "0.5");
}

TEST_F(Analytics, AUniqueEventIsSentOncePerInstallEvenWhenItWasCached) {
    const std::string name = "click_btn_retry_unique";
    for (int start = 0; start < 2; ++start) {
        // Start returns before the sinks are ready, so the first push is cached and the second,
        // after the wait, goes straight out.
        driver.IsRunning() ? Restart() : Start();
        Services().PushEvent(name);
        Wait(0.25);
        Services().PushEvent(name);
    }
    EXPECT_EQ(Received("analytics", name), 1);
    EXPECT_EQ(Received("attribution", Token(name)), 1);
    // Social ignores uniqueness: two pushes in each of two starts make four.
    EXPECT_EQ(Received("social", name), 4);
    // The record that stops repeats after a restart. The pattern accepts the two sink numbers in
    // either order.
    EXPECT_THAT(Services().DataSecure().GetString("AnalyticEventData", ""),
                testing::MatchesRegex(
                    R"(\{"listParam":\[\{"eventName":"click_btn_retry_unique","listType":\[[12],[12]\]\}\]\})"));
}

TEST_F(Analytics, WithoutATableNothingIsUniqueAndEventsAreStillSent) {
    Configure([](ServicesConfig& config) { config.adjustEventConfig.reset(); });
    Boot();
    Services().PushEvent("click_btn_retry_unique");
    Services().PushEvent("click_btn_retry_unique");
    EXPECT_EQ(Received("analytics", "click_btn_retry_unique"), 2);
}

TEST_F(Analytics, ARemoteSwitchSilencesTheMainSink) {
    // Written before Boot, because the values are fetched during the start.
    Files::Write(platform.dataFolder / "remote-config.json", R"({"Custom_Event_Firebase": false})");
    Boot();
    Services().PushEvent("hello");
    EXPECT_EQ(Received("analytics", "hello"), 0);
    EXPECT_EQ(Received("social", "hello"), 1);
}

TEST_F(Analytics, RetentionCountsDatesAndWholeDays) {
    // Dx counts the dates on which the game was started, Dy the whole days since the first start
    // plus one. Nine hours later is a new date but no full day, so 2 and 1. Five days and half an
    // hour after the first start gives 3 and 6. With the clock set back, Dx still grows and Dy
    // keeps its 6.
    const std::tuple<DateTime, const char*, const char*> starts[] = {{{2025, 3, 1, 23}, "1", "1"},
                                                                     {{2025, 3, 2, 8}, "2", "1"},
                                                                     {{2025, 3, 6, 23, 30}, "3", "6"},
                                                                     {{2025, 2, 1}, "4", "6"}};
    for (const auto& [moment, dates, days] : starts) {
        platform.wallClock = moment;
        Boot();
        Services().PushEvent("hello");
        EXPECT_EQ(LastEvent("hello")["Dx"], dates);
        EXPECT_EQ(LastEvent("hello")["Dy"], days);
    }
}

TEST_F(Analytics, AdCountsFireMilestonesAndEveryTenthAdAPurchase) {
    Boot();
    Preferences::SetFloat("ServicesController.LAST_TOTAL_REV", 0.5f);
    const auto show = [](int times, AdsEnum type, const char* eventName) {
        for (int i = 0; i < times; ++i) {
            // Revenue comes before the event, so a milestone's value includes the ad that reaches
            // it.
            Pool::Get<ServiceData>().OnAdRevenue(type, 0.25f);
            Services().PushEvent(eventName);
        }
    };
    show(3, AdsEnum::REWARD, "show_reward_ad");
    show(6, AdsEnum::INTERSTITIAL, "show_full_ad");
    EXPECT_THAT(ReadJournal("social", "purchase"), testing::IsEmpty());
    // The restart falls after nine ads, so the tenth completes its milestone only if the counts
    // were stored.
    Boot();
    show(4, AdsEnum::INTERSTITIAL, "show_full_ad");

    // Ten interstitials in all reach the step of 5 twice, each time with the 1.25 earned since the
    // last.
    EXPECT_EQ(SentEvents("rev_inter_5").size(), 2u);
    EXPECT_EQ(LastEvent("rev_inter_5")["value"], "1.25");
    EXPECT_EQ(LastEvent("rev_inter_10")["value"], "2.5");
    EXPECT_EQ(LastEvent("rev_inter_n_reward_10")["value"], "2.5");
    ASSERT_EQ(ReadJournal("social", "purchase").size(), 1u);
    // Ten ads at 0.25 make 2.5, less the 0.5 stored above as already reported.
    EXPECT_EQ(ReadJournal("social", "purchase")[0]["amount"], "2.0");
    EXPECT_FALSE(Preferences::HasKey("ServicesController.LAST_TOTAL_REV"));
}

} // namespace
