/*
 * Boots the services as builds of different dates and checks the complete set of game flags
 * against two tables, one per platform. A row's flags are what its variants add to the outcomes of
 * earlier rows, and ExpectFlags writes such words into a fresh Game and compares it with the
 * running one. Release stands for shipping an update: preferences written before it are still
 * there after, so a chain of Releases shows whether a player keeps the old variant or is moved by
 * an override.
 */
#include "services/ServicesTest.h"

#include "engine/platform/Preferences.h"
#include "services/abtest/ABTestController.h"
#include "services/abtest/AnalyticABTestModule.h"
#include "services/abtest/UserVersionData.h"

#include <sstream>

using namespace Vorn;

namespace {

/// Flags are written "name" for true, "!name" for false, or "name=2".
struct Row {
    int date;
    /// What each variant gets on top of the outcomes of all earlier rows.
    std::vector<std::string> variants;
    // Counts for later rows only: the row's own variants are checked without it.
    std::string outcome = {};
};

const std::string ANDROID_ALWAYS = "levelDifficultyVersion=3 interstitialVersion=2 timeDelayFullAds=60";
const std::string DAILY_AND_GATES = "isHaveDailyChallenge isHaveBarrierV2Mode barrierVersion=2";

// Words are applied in order and later ones win: isHaveBarrierMode is set by the outcome of
// 20240105 and taken back by that of 20240131. The rows have to match the config's tests in number
// and order.
const std::vector<Row> ANDROID = {
    {20231130, {"", "isHaveObstacle", "isCarCrashLose"}, "isCarCrashLose"},
    {20231208, {"", "isHaveUnpuzzleMode", "isLevelUnlockCar"}},
    {20231216, {"", "isHaveBarrierMode"}},
    {20240105, {"isHaveBarrierMode", "isHaveBarrierMode isHaveChallengeMode"}, "isHaveBarrierMode"},
    {20240119, {"!isHaveBarrierMode", "!isHaveBarrierMode isHaveUnpuzzleModeV2"}},
    {20240131, {""}, "isHaveChallengeMode !isHaveBarrierMode"},
    {20240202, {"", "challengeModeVersion=2"}},
    {20240223, {"", "sagaMapVersion=2"}},
    {20240301, {"", "isHaveBarrierV2Mode barrierVersion=2"}},
    {20240308, {"", "isHaveDailyChallenge barrierVersion=2"}, "sagaMapVersion=2"},
    {20240315, {DAILY_AND_GATES, DAILY_AND_GATES + " isHaveRescueMode"}, DAILY_AND_GATES},
    {20240402, {""}},
    {20240404, {"", "isCarMovePassThrough"}},
    {20240412, {"", "hasGemShop hasLifeCollision"}, "isHaveRescueMode"},
    {20240419, {"", "hasGemShop isHaveTimerV2"}},
    {20240510, {"", "hasGemShop hasLifeToPlay"}},
    {20240517, {"", "hasZigZagAndBlind"}},
    {20240522, {""}, "hasGemShop hasZigZagAndBlind"},
    {20240524, {"", "sagaMapVersion=3"}},
    {20240621, {"", "isHaveWinStreak"}},
    {20240705, {"isHaveRemoteStuckPoint"}},
    {20240729, {""}},
    {20240802, {"", "isHaveAdverty", ""}},
    {20240909, {"", "", "isLimitRewardAds"}},
};

const std::vector<Row> IOS = {
    {20231230, {""}, "isCarCrashLose"},
    {20240329, {""}, DAILY_AND_GATES + " isHaveChallengeMode sagaMapVersion=2"},
    {20240408, {"", "carSpeedVersion=2"}},
    {20240528, {""}, "isHaveRescueMode hasGemShop hasZigZagAndBlind"},
    {20240806, {"", "isHaveImproveNotice"}},
    {20240822, {"", "isHaveAudioMob"}},
};

std::string Key(int date) {
    return "AB_" + std::to_string(date);
}

// The date itself is left out, so a caller who wants the outcome of 20240308 included passes
// 20240309.
std::string OutcomesBefore(const std::vector<Row>& rows, int date) {
    std::string flags;
    for (const Row& row : rows)
        if (row.date < date)
            flags += row.outcome + " ";
    return flags;
}

/// Every flag of the running game must be as written, or else at its default.
void ExpectFlags(const std::string& flags) {
    Game expected;
    // These two are copied from the running game, as the words do not give them.
    expected.abVersion = GameAccess::GetGame().abVersion;
    expected.timeStartLevel = GameAccess::GetGame().timeStartLevel;
    std::istringstream words(flags);
    // In a word without a sign, the comparison with '!' yields 0 or 1, which is the number of
    // characters to skip.
    for (std::string word; words >> word;) {
        if (const size_t sign = word.find('='); sign != word.npos)
            WriteMember(expected, word.substr(0, sign), word.substr(sign + 1));
        else
            WriteMember(expected, word.substr(word[0] == '!'), word[0] == '!' ? "false" : "true");
    }
    // The whole game is compared as text, so a flag that is set by mistake fails as well as one
    // that is missing.
    EXPECT_EQ(ToJson(GameAccess::GetGame()), ToJson(expected));
}

/// A setter that uses what the shipped ones leave empty.
struct ChoosySetter : ABTestBase {
    OverrideCondition exemption;
    bool takesOldUsers = true;

    // The two steps set different flags, so that a test can tell a player who was moved, with
    // hasGemShop, from one who was left, with isHaveWinStreak.
    std::vector<ResultStep> GetListResultAbAction() const override {
        return {[](Game& game) { game.hasGemShop = true; }};
    }
    std::vector<UpdateStep> GetListUpdateAbAction() const override {
        return {[](Game& game, int) { game.isHaveWinStreak = true; }};
    }
    OverrideTable GetDictOverrideResult() const override { return {{20231216, exemption}}; }
    std::map<int, bool> GetDictConditionAbOldUser() const override { return {{20231216, takesOldUsers}}; }
};

class ABTestFlags : public ServicesTest {
protected:
    void ExpectEveryVariant(const std::vector<Row>& rows, const std::string& always) {
        const ABTestList tests = Services().config->GetListAbTestConfig();
        ASSERT_EQ(tests.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const ABTestConfig& test = *tests[i];
            ASSERT_EQ(test.KeyName, Key(rows[i].date));
            ASSERT_EQ(test.ListEventsAB.size(), rows[i].variants.size()) << test.KeyName;
            for (int variant = 0; variant < std::ssize(test.ListEventsAB); ++variant) {
                SCOPED_TRACE(test.ListEventsAB[variant]);
                Find<ABTestController>().ForceVariant(test, variant);
                ExpectFlags(OutcomesBefore(rows, rows[i].date) + rows[i].variants[variant] + " " + always);
                EXPECT_EQ(test.KeyName + "_v" + std::to_string(GetGame().abVersion), test.ListEventsAB[variant]);
            }
        }
    }

    /// Starts the build whose newest, and active, test is that of the date.
    void Release(int date, const std::string& version, const Action& change = {}) {
        platform.product.version = version;
        // Drops the change that an earlier Release added, which would otherwise run again.
        driver.afterBuild.resize(1);
        Configure([date](ServicesConfig& config) {
            // Later tests are removed before the lists are split, so what is left ends in the
            // date's test, and its platform becomes the build's. The date has to be that of a
            // test.
            std::erase_if(config.abTestConfigs, [&](const auto& test) { return test->Date() > date; });
            config.SetSplitAbTestConfigs();
            config.platform = config.abTestConfigs.back()->platform;
            config.versionAndroid.abTest = config.versionIOS.abTest = Key(date);
        });
        if (change)
            driver.afterBuild.push_back(change);
        Boot();
    }
};

TEST_F(ABTestFlags, OfEveryAndroidVariant) {
    Boot();
    ExpectEveryVariant(ANDROID, ANDROID_ALWAYS);
}

TEST_F(ABTestFlags, OfEveryIosVariant) {
    Configure([](ServicesConfig& config) { config.platform = "ios"; });
    Boot();
    EXPECT_EQ(SentEvents("AB_20240822").size(), 1u);
    ExpectEveryVariant(IOS, "timeDelayFullAds=30");
}

TEST_F(ABTestFlags, AnUpdateLeavesPlayersOnTheirTestUntilAnOverrideDate) {
    Release(20240223, "1.1");
    // The first start has drawn a variant of its own; this one replaces it and counts from the
    // next start on.
    Preferences::SetInt(Key(20240223), 1);
    Release(20240301, "1.2");
    ExpectFlags(OutcomesBefore(ANDROID, 20240223) + "sagaMapVersion=2 " + ANDROID_ALWAYS);
    const std::string oldVariant = "AB_20240223_v" + std::to_string(GetGame().abVersion);

    Preferences::SetInt(ABTestController::SEMI_OVERRIDE_CHEAT_VERSION, 1);
    // 20240309 takes in the outcome of 20240308, sagaMapVersion=2, to which variant 1 adds the
    // rest.
    const std::string moved =
        OutcomesBefore(ANDROID, 20240309) + "isHaveDailyChallenge barrierVersion=2 " + ANDROID_ALWAYS;
    // The second start must change nothing and, as the count below shows, send no second report.
    for (int start = 0; start < 2; ++start) {
        Release(20240308, "1.3");
        ExpectFlags(moved);
    }
    EXPECT_EQ(Preferences::GetInt("Override.20240308", -1), 1);
    ASSERT_EQ(SentEvents("Override_AB_20240308").size(), 1u);
    const SentEvent report = LastEvent("Override_AB_20240308");
    EXPECT_EQ(report["new_version"], "AB_20240308_v1");
    EXPECT_EQ(report["old_version"], oldVariant);
    // The first number is left open, since the first start drew its variant before the preference
    // was set.
    EXPECT_THAT(report["VersionHistory"], testing::MatchesRegex("1.1-AB_20240223_v[0-9]+1.2-" + oldVariant));
    EXPECT_EQ(Pool::Get<UserVersionData>().LastVersion().Date(), 20240308);

    Release(20240315, "1.4");
    ExpectFlags(moved);
}

TEST_F(ABTestFlags, AnOverrideTakesTheOldVariantAway) {
    Release(20240510, "1.1");
    Preferences::SetInt(Key(20240510), 1);
    Release(20240517, "1.2");
    EXPECT_TRUE(GetGame().hasLifeToPlay);
    // The test of 20240522 has one variant, so 99 is beyond it, and hasLifeToPlay must still go
    // back to its default.
    Preferences::SetInt(ABTestController::SEMI_OVERRIDE_CHEAT_VERSION, 99);
    Release(20240522, "1.3");
    ExpectFlags(OutcomesBefore(ANDROID, 20240523) + ANDROID_ALWAYS);
}

TEST_F(ABTestFlags, AnIosOverrideTakesTheOldVariantAway) {
    Release(20240408, "1.1");
    Preferences::SetInt(Key(20240408), 1);
    // The same date again: this start reads variant 1, which was stored after the first.
    Release(20240408, "1.2");
    EXPECT_EQ(GetGame().carSpeedVersion, 2);
    Release(20240528, "1.3");
    ExpectFlags(OutcomesBefore(IOS, 20240529) + "timeDelayFullAds=30");
    EXPECT_EQ(SentEvents("Override_AB_20240528").size(), 1u);
}

TEST_F(ABTestFlags, ASetterMayListItsStepsAndKeepPlayersOutOfAnOverride) {
    // The condition is captured by value, as the change runs later, during Boot.
    const auto useSetter = [](const OverrideCondition& exemption, bool takesOldUsers) {
        return [=] {
            auto& setter = Find<ABTestController>().GetNode().Add<ChoosySetter>();
            setter.exemption = exemption;
            setter.takesOldUsers = takesOldUsers;
            Find<ABTestController>().abAndroid = setter;
        };
    };
    Release(20231130, "1.1");
    // A player from 20231130 is exempt, so only the update step shows and no override is stored.
    Release(20231216, "1.2", useSetter([](int date, int) { return date == 20231130; }, true));
    ExpectFlags("isHaveWinStreak timeDelayFullAds=30");
    EXPECT_FALSE(Preferences::HasKey("Override.20231216"));

    // Old users are refused here, which is stored as -1. The key is deleted before the next
    // release, so that the choice is made afresh and the player is moved.
    Release(20231216, "1.3", useSetter({}, false));
    ExpectFlags("isHaveWinStreak timeDelayFullAds=30");
    EXPECT_EQ(Preferences::GetInt("Override.20231216", 0), -1);

    Preferences::DeleteKey("Override.20231216");
    Release(20231216, "1.4", useSetter({}, true));
    ExpectFlags("hasGemShop timeDelayFullAds=30");
    EXPECT_EQ(SentEvents("Override_AB_20231216").size(), 1u);
}

TEST_F(ABTestFlags, AForcedTestWinsOverTheAssignedOne) {
    Boot();
    ForceAbTest(driver, "AB_20240621", 1);
    Boot();
    ExpectFlags(OutcomesBefore(ANDROID, 20240621) + "isHaveWinStreak " + ANDROID_ALWAYS);
}

TEST_F(ABTestFlags, WithoutAnActiveTestThePresetStands) {
    // No test has this date, so nothing is applied: the event is not raised and the errors are
    // logged.
    Configure([](ServicesConfig& config) { config.versionAndroid.abTest = "AB_19990101"; });
    Boot();
    ExpectFlags("timeDelayFullAds=30");
    EXPECT_EQ(Raised(EventList::GamePlay::APPLY_AB_TEST), 0);
    for (const char* error :
         {"No AB Test, Use Latest AB Test", "AB Test config is null", "ApplyAbTest found no AB test"})
        EXPECT_TRUE(Logged(error)) << error;
}

} // namespace
