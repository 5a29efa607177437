/*
 * Checks how values fetched at the start reach the game, and what remains of them when a later
 * fetch fails. Each test writes the served file, boots so that it is fetched, and reads through
 * the remote data service. Configured entries map the name the game asks for to the name served
 * and are kept in a local copy.
 */
#include "services/ServicesTest.h"

#include "engine/platform/Files.h"
#include "sdk/local/LocalRemoteConfig.h"

using namespace Vorn;

namespace {

class RemoteValues : public ServicesTest {
protected:
    RemoteValues() {
        Configure([](ServicesConfig& config) {
            // "Lives" appears twice and the later entry wins: it is served as "lives_android" here
            // and has the test value "9". "Speed" is served under its own name.
            config.remoteConfigs = {{"Lives", "first"}, {"Lives", "lives_android", "lives_ios", "9"}, {"Speed"}};
        });
    }

    void Serve(std::string_view json) {
        Files::Write(platform.dataFolder / "remote-config.json", json);
        Boot();
    }

    // Call only after a start, as it needs the running services.
    static IDataService& Remote() { return *Services().DataRemote(); }
};

TEST_F(RemoteValues, OnlyConfiguredOnesOutliveTheRunAndAFailedFetch) {
    Serve(R"({"lives_android": " +7 ", "lives_ios": 2, "Speed": 1.5, "Extra": "TRUE", "One": 1, "List": [1, 2]})");
    // Text is trimmed and may carry a plus sign. A number with a fraction is not cut down to an
    // int, so "Speed" gives the default -1, and the number 1 is not taken for true.
    EXPECT_EQ(Remote().GetInt("Lives", 0), 7);
    EXPECT_EQ(Remote().GetFloat("Speed", 0), 1.5f);
    EXPECT_EQ(Remote().GetInt("Speed", -1), -1);
    EXPECT_TRUE(Remote().GetBool("Extra", false));
    EXPECT_FALSE(Remote().GetBool("One", false));
    EXPECT_THAT(Remote().GetObject("List", std::vector<int>()), testing::ElementsAre(1, 2));

    // Broken text, a root that is not an object and an empty value all leave the stored 7 in
    // place, while the unconfigured "Extra" is gone.
    for (const char* answer : {"{ broken", "[]", R"({"lives_android": ""})"}) {
        Serve(answer);
        EXPECT_EQ(Remote().GetInt("Lives", 0), 7) << answer;
        EXPECT_FALSE(Remote().HasKey("Extra"));
    }
    // One for each of the four starts: a failed fetch raises the event too, so whoever waits for
    // it can go on.
    EXPECT_EQ(Raised(EventList::Service::REMOTE_CONFIG_LOADED), 4);
}

TEST_F(RemoteValues, AFileTooLargeOrThroughALinkIsAFailedFetch) {
    // Stores 7; the rejected files below hold 3, so a 7 read later proves that they were not used.
    Serve(R"({"lives_android": 7})");
    const TemporaryFolder outside;
    const std::filesystem::path path = platform.dataFolder / "remote-config.json";
    std::string huge = R"({"lives_android": 3)";
    // Distinct members keep the JSON valid once it is closed, so that size is the only reason to
    // reject it.
    for (int member = 0; huge.size() <= Sdk::Local::LocalRemoteConfig::MAX_BYTES; ++member)
        huge += fmt::format(R"(, "m{}": {})", member, member);
    Serve(huge + '}');
    EXPECT_EQ(Remote().GetInt("Lives", 0), 7);
    EXPECT_TRUE(Logged(path.string() + " is larger than"));

    // A link cannot be created where a file still exists.
    std::filesystem::remove(path);
    Files::Write(outside.Path() / "values.json", R"({"lives_android": 3})");
    std::filesystem::create_symlink(outside.Path() / "values.json", path);
    Boot();
    EXPECT_EQ(Remote().GetInt("Lives", 0), 7);
    EXPECT_TRUE(Logged(path.string() + " is not a readable file"));
}

TEST_F(RemoteValues, OneThatDoesNotParseFallsThroughToTheLocalCopy) {
    Serve(R"({"Extra": "abc"})");
    // The served "abc" is no int, so GetInt goes on to this copy, while GetString still returns
    // the served text.
    Remote().SetInt("Extra", 5);
    EXPECT_EQ(Remote().GetInt("Extra", 0), 5);
    EXPECT_EQ(Remote().GetString("Extra", ""), "abc");
}

TEST_F(RemoteValues, TestModePutsTestValuesFirst) {
    Configure([](ServicesConfig& config) { config.isTestRemoteConfig = true; });
    Serve(R"({"lives_android": 7, "Speed": 2})");
    // The test value 9 beats the served 7; "Speed" has no test value, so the served 2 stands.
    EXPECT_EQ(Remote().GetInt("Lives", 0), 9);
    EXPECT_EQ(Remote().GetInt("Speed", 0), 2);
    EXPECT_EQ(Services().DataNormal().GetString("RemoteLives", ""), "9");
    EXPECT_FALSE(Services().DataNormal().HasKey("RemoteSpeed")) << "only test values are copied";
}

// Uses the plain fixture because RemoteValues replaces the game's own remote entries, which are
// the subject here.
TEST_F(ServicesTest, TestModeGivesTheTestValuesOfTheGamesOwnRemoteEntries) {
    Configure([](ServicesConfig& config) { config.isTestRemoteConfig = true; });
    Boot();
    EXPECT_THAT(Services().DataRemote()->GetString("Custom_Unique_Event", ""), testing::HasSubstr("retry"));
}

} // namespace
