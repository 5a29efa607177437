/*
 * Tests the online services against a server on the loopback address, so real requests are made
 * without leaving the machine. Answer sets the reply that requests get from then on, Ask sends a
 * request and runs frames until its callback comes, and the tests then read the module's state or
 * the last request that the server saw. The countdown test at the end needs neither server nor
 * game.
 */
#include "services/ServicesTest.h"

#include "services/ServiceData.h"
#include "services/time/TimeModule.h"
#include "services/time/TimeServerModule.h"
#include "support/LoopbackServer.h"

#include <mutex>

using namespace Vorn;

namespace {

class WebServices : public ServicesTest {
protected:
    // The body runs once the members exist, so the server already has its address although it is
    // declared last. The address is copied into the callback, and all three hosts lead to the same
    // server.
    WebServices() {
        Configure([host = server.Address()](ServicesConfig& config) { config.hosts = {host, host, host}; });
    }

    void Answer(const LoopbackServer::Reply& next) {
        // The server's handler takes the same lock, so a reply is not read while it is being
        // replaced.
        const std::lock_guard lock(m_Mutex);
        m_Reply = next;
    }

    /// Makes a request of the module and runs frames until it is answered.
    template <class Module>
    bool Ask(Module& module, void (Module::*request)(ResultCallback)) {
        // The callback shares ownership of the result, so an answer that comes after the wait was
        // given up still has somewhere to write.
        auto result = std::make_shared<std::optional<bool>>();
        (module.*request)([result](bool isSuccess) { *result = isSuccess; });
        WaitUntil([&] { return result->has_value(); }, 30);
        return result->value();
    }

private:
    // The mutex and the reply are declared before the server, whose handler uses them. They are
    // thus built before it and destroyed after it.
    std::mutex m_Mutex;
    LoopbackServer::Reply m_Reply;

protected:
    LoopbackServer server{[this](const LoopbackServer::Request&) {
        const std::lock_guard lock(m_Mutex);
        return m_Reply;
    }};
};

TEST_F(WebServices, TheTimeServerIsAskedOnlyWhenThePolicySaysSo) {
    platform.zoneOffset = TimeSpan::FromHours(2);
    Answer({"1700000000\n"});
    Boot();
    // No request has arrived yet: the policy in a fresh profile does not ask the server.
    EXPECT_EQ(server.LastRequest().path, "");

    Pool::Get<ServiceData>().timeCheckType = TimeCheckType::AllOnline;
    Restart();
    WaitUntil([&] { return Raised(EventList::Service::UPDATE_TIME_SERVER) == 2; }, 30);
    EXPECT_EQ(server.LastRequest().path, "/helper/get_time_utc");
    // 1700000000 seconds after the start of 1970 is 22:13:20 UTC on 14 November 2023. The two
    // hours of zone offset carry the local time past midnight into the 15th. The line break after
    // the number must not disturb the parsing.
    EXPECT_EQ(Services().TimeServer().GetTimeNow(), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(Services().TimeServer().GetTimeNowToLocal(), DateTime(2023, 11, 15, 0, 13, 20));
}

TEST_F(WebServices, ABadTimeAnswerFallsBackToTheDeviceAndFailsOnlyWhenOnlineIsRequired) {
    Boot();
    ITimeServer& time = Services().TimeServer();
    // The replies are a word, an empty body, the first second of the year 10000, the lowest 64-bit
    // number, and a good time sent with an error status.
    const LoopbackServer::Reply answers[] = {
        {"noon"}, {""}, {"253402300800"}, {"-9223372036854775808"}, {"1700000000", 500}};
    for (const LoopbackServer::Reply& answer : answers) {
        Answer(answer);
        for (const TimeCheckType policy : {TimeCheckType::Mix, TimeCheckType::AllOnline}) {
            time.SetCheckType(policy);
            EXPECT_EQ(Ask(time, &ITimeServer::RequestTimeNow), policy == TimeCheckType::Mix) << answer.body;
            EXPECT_EQ(time.GetTimeNowToLocal(), platform.wallClock);
        }
    }
    // The policy is still AllOnline from the loop's last pass, so there is no falling back to the
    // device.
    time.SetServerURL("");
    EXPECT_FALSE(Ask(time, &ITimeServer::RequestTimeNow));
}

TEST_F(WebServices, ATimeRequestTimesOutAndDropsThoseMadeMeanwhile) {
    Boot();
    ITimeServer& time = Services().TimeServer();
    time.SetCheckType(TimeCheckType::AllOnline);
    Answer({.neverComes = true});
    std::vector<bool> answers;
    // The second request is made while the first is pending. Its callback is dropped without being
    // called, so one false is expected in the end, not two.
    for (int i = 0; i < 2; ++i)
        time.RequestTimeNow([&](bool isSuccess) { answers.push_back(isSuccess); });
    Wait(0.1);
    EXPECT_THAT(answers, testing::IsEmpty());
    driver.Pause(10);
    Wait(0.1);
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(WebServices, TheLocationMapsToItsFirstRegionAndSurvivesBadAnswers) {
    Boot();
    IUserLocation& location = Services().Location();
    for (const auto& [code, region] : {std::pair{"XX", ""}, {"NA", "oceania"}, {"NO", "europe"}, {"CH", "gdpr"}}) {
        Answer({std::string(R"({"ipAddress": "192.0.2.1", "zip": 1, "countryCode": ")") + code + "\"}"});
        EXPECT_TRUE(Ask(location, &IUserLocation::RequestInfo));
        EXPECT_EQ(location.GetRegion(), region);
    }
    EXPECT_EQ(server.LastRequest().path, "/json/");
    // These fail in different ways: no object, a code of the wrong type, and valid JSON with an
    // error status. The last good answer was "CH", so the region must still be the GDPR one.
    for (const LoopbackServer::Reply& answer :
         {LoopbackServer::Reply{"null"}, {R"({"countryCode": []})"}, {"{}", 404}}) {
        Answer(answer);
        EXPECT_FALSE(Ask(location, &IUserLocation::RequestInfo)) << answer.body;
        EXPECT_TRUE(location.IsRegionGDPR());
    }
}

TEST_F(WebServices, ATrackingReportIsPostedAsAForm) {
    Boot();
    Services().SendATTAnalytic("asked twice");
    WaitUntil([&] { return server.LastRequest().path == "/sendAnalyticEvent.php"; }, 30);
    // In the encoded form %5B and %5D are the square brackets of data[eventName], and the space is
    // sent as %20, not as a plus sign.
    EXPECT_THAT(server.LastRequest().body, testing::HasSubstr("data%5BeventName%5D=asked%20twice"));
}

TEST(Countdown, LeavesOutLeadingZeroParts) {
    // 86461 seconds are one day, no hours, one minute and one second. The zero hours stay because
    // a larger part stands before them; the longer form also pads short times to three parts.
    const std::tuple<int, const char*, const char*> cases[] = {{59, "59", "00 : 00 : 59"},
                                                               {125, "02:05", "00 : 02 : 05"},
                                                               {3605, "01:00:05", "01 : 00 : 05"},
                                                               {86461, "01:00:01:01", "01 : 00 : 01 : 01"}};
    TimeModule time;
    for (const auto& [seconds, shortest, longer] : cases) {
        time.SetTotalSeconds(seconds);
        EXPECT_EQ(time.GetTimeString(false), shortest);
        EXPECT_EQ(time.GetTimeStringMin3(true), longer);
    }
}

} // namespace
