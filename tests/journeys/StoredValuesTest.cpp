/*
 * Stores player values outside their ranges before the game starts, then checks what the game
 * reads from them and that play still works. The parameterised test turns a profile into a script
 * of set commands, compares the loaded player data field by field, visits the home's entries and
 * wins a level. The other tests take cases that a single script and comparison do not fit: a theme
 * history that grows on a new day, gold raised during play, and service data kept as one stored
 * string.
 */
#include "core/store/SecurityPrefs.h"
#include "engine/base/Json.h"
#include "journeys/HomeJourney.h"
#include "services/ServiceData.h"

#include <nlohmann/json.hpp>

using namespace Vorn;

namespace {

// Both values are text, so numbers, arrays and objects fit the same table: the stored one goes
// into a set command and the expected one is parsed as JSON. The field name serves for writing and
// for looking up, so it must match the key in the player data's JSON.
struct StoredValue {
    const char* field;
    const char* stored;
    /// What the game reads, as JSON.
    const char* read;
};

// The name becomes part of the test's name, so it must be unique and hold nothing but letters,
// digits and underscores.
struct StoredProfile {
    const char* name;
    std::vector<StoredValue> values;
    /// The home's entries that the profile can open, besides the level.
    std::vector<std::string> entries;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const StoredProfile& profile, std::ostream* out) {
    *out << profile.name;
}

// Each profile holds all its values at once, as an edited or damaged save might.
const StoredProfile PROFILES[] = {
    {"Below",
     {{"gold", "-1000", "0"},
      {"ticket", "-5", "0"},
      {"gem", "-4", "0"},
      {"helperHintAmount", "-1", "0"},
      {"level", "-5", "1"},
      {"levelUnpuzzle", "-5", "1"},
      {"levelRescue", "0", "1"},
      {"levelChallengeCrazy", "-3", "1"},
      {"levelDailyChallenge", "0", "1"},
      {"dailyChallengeCount", "-5", "1"},
      {"currentGameMode", "-1", "0"},
      {"currentSkinIndex", "-1", "0"},
      {"currentTrailIndex", "-4", "0"},
      {"livesToPlay", "-3", "0"},
      {"totalPlayerRace", "-2", "0"},
      {"nextClaimedFreeLifeTime", "-5", "0"},
      {"unlockedChallengeHard", "[0, 3, 75, -1]", "[3]"}},
     {"btnShopCar"}},
    {"Above",
     {{"gold", "2147483647", "9999999"},
      {"ticket", "2147483647", "9999999"},
      {"helperHelicopterAmount", "2147483647", "9999999"},
      {"spinCount", "2147483647", "999999999"},
      {"level", "2147483647", "999999"},
      {"levelUnpuzzle", "2147483647", "999999"},
      {"unlockedUnpuzzleBannerCount", "2147483647", "199999"},
      {"levelRescue", "2147483647", "999999"},
      {"levelChallengeHard", "75", "74"},
      {"levelDailyChallenge", "9", "3"},
      {"currentGameMode", "99", "0"},
      {"currentSkinIndex", "9999", "0"},
      {"currentTrailIndex", "9999", "0"},
      {"livesToPlay", "99", "5"},
      {"currentWinStreak", "99", "8"},
      {"totalRewardWatchedToday", "99", "8"},
      {"lastDailyChallengeTheme", "[0, 1, 2, 3, 4, 9]", "[2, 3, 4]"},
      {"levelDifficultyV3Data",
       R"({"isLevelSeed": true, "levelSeed": -7, "currentLevelIndex": 40, "listLevelOffset": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]})",
       R"({"isEnabled": false, "isLevelSeed": true, "levelSeed": 1, "remoteConfigLevel": 0, "currentLevelIndex": 9,
           "listLevelOffset": [0, 1, 2, 3, 4, 5, 6, 7, 8]})"}},
     {"btnShopCar", "btnLuckyWheel", "btnChallenge", "btnDailyChallenge"}},
    // At the ends of their ranges, values read exactly as they were stored.
    {"Edges",
     {{"level", "0", "1"},
      {"gold", "9999999", "9999999"},
      {"levelUnpuzzle", "999999", "999999"},
      {"levelChallengeHard", "74", "74"},
      {"levelDailyChallenge", "3", "3"},
      {"currentGameMode", "5", "5"},
      {"currentSkinIndex", "11", "11"},
      {"currentTrailIndex", "9", "9"},
      {"livesToPlay", "0", "0"},
      {"totalRewardWatchedToday", "8", "8"},
      {"nextClaimedFreeLifeTime", "0", "0"},
      {"lastDailyChallengeTheme", "[4, 0, 2]", "[4, 0, 2]"}},
     {"btnShopCar"}},
};

class StoredValues : public HomeJourney, public testing::WithParamInterface<StoredProfile> {
protected:
    /// Opens the entry's screen from the home, and goes back.
    void Visit(const std::string& entry) {
        // An entry that is missing here makes at() throw, so a new entry in a profile needs its
        // screen added to this map.
        const std::map<std::string, std::string_view> screens = {{"btnShopCar", "ScreenShop"},
                                                                 {"btnLuckyWheel", "ScreenLuckyWheel"},
                                                                 {"btnChallenge", "ScreenChallenge"},
                                                                 {"btnDailyChallenge", "ScreenDailyChallenge"}};
        Tap(entry);
        ScreenUI& screen = RequireScreen(screens.at(entry));
        WaitUntil([&] { return Shows(screen); });
        Wait(1);
        // Home is shown directly, so the way back does not depend on a back button in the visited
        // screen.
        UI().ShowScreen(Home());
        Wait(1);
    }
};

// The values are compared first, and the visits and the won level follow with the same profile
// still loaded.
TEST_P(StoredValues, ReadAsTheNearestValidOnesAndEveryScreenOpens) {
    std::string setUp;
    // The first value of Below adds the line "set gold -1000", and the commands keep the order of
    // the table.
    for (const StoredValue& value : GetParam().values)
        setUp += fmt::format("set {} {}\n", value.field, value.stored);
    StartAt(12, setUp);

    // The snapshot is taken before any screen opens, so a visit or a won level cannot change the
    // values being compared.
    const Json profile = ToJsonTree(Value::ReadOnly(PlayerData()));
    // Parsing both sides makes spacing irrelevant, but the order within an array still counts.
    // EXPECT rather than ASSERT lets one run report all the wrong fields of a profile.
    for (const StoredValue& value : GetParam().values)
        EXPECT_EQ(profile[value.field], ParseJson(value.read)) << value.field << " stored as " << value.stored;

    for (const std::string& entry : GetParam().entries)
        Visit(entry);
    Tap("btnPlay");
    EXPECT_TRUE(Shows(UI().GetScreenInGame()));
    Run("wait 0.5\nsolve");
    EXPECT_TRUE(Shows(UI().GetScreenLevelWin()));
}

// The generator appends the profile's name, so the first case can be run alone with a filter
// ending in "/Below".
INSTANTIATE_TEST_SUITE_P(Profiles, StoredValues, testing::ValuesIn(PROFILES),
                         [](const auto& info) { return std::string(info.param.name); });

using StoredRecords = HomeJourney;

// Five themes are stored and three must remain, the last of them being the new day's. It must
// occur once in the list, so it differs from the two before it.
TEST_F(StoredRecords, AFullThemeHistoryStillLeavesTheNextDayAPlaceToVisit) {
    StartAt(12, "set lastDailyChallengeTheme [0, 1, 2, 3, 4]\nset lastLogInDay 1");
    const std::vector<ThemeType>& themes = PlayerData().lastDailyChallengeTheme;
    // This has to be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(themes.size(), 3u);
    EXPECT_EQ(std::ranges::count(themes, themes.back()), 1) << "the new day's theme is none of the last two";
    Tap("btnDailyChallenge");
    WaitUntil([] { return Shows(UI().GetScreenDailyChallenge()); });
}

// The gold is set after the start, so limits applied while loading cannot lower it first. It is 7
// below the largest 32-bit int, so adding a reward of 8 or more without a limit would overflow.
// The amount is checked both in memory and after a restart.
TEST_F(StoredRecords, ARewardOnAFullPurseKeepsItFull) {
    StartAt(12);
    PlayerData().gold = 2'147'483'640;
    Tap("btnPlay");
    Run("wait 0.5\nsolve");
    Tap("btnNoThanks");
    EXPECT_EQ(PlayerData().gold, PlayerSecret::MAX_AMOUNT);
    Restart();
    EXPECT_EQ(PlayerData().gold, PlayerSecret::MAX_AMOUNT);
}

// The milestone for 5 is stored as 2.0 and comes down to the 0.25 of revInterAd, while 0.125 is
// already below it and stays. The negative total reads as 0. The fractions are exact in binary, so
// comparing floats for equality is sound here.
TEST_F(StoredRecords, StoredRevenueIsNeverBelowZeroNorBelowTheMilestonesCountedFromIt) {
    // The hook must be added before Start(), so that the string is already stored when the game
    // reads its service data.
    driver.afterBuild.push_back([] {
        SecurityPrefs::SetString("ServiceData", R"({"timeCheckType": 7, "revTotalAd": -3.5, "revInterAd": 0.25,
            "dictMilestoneInter": {"5": 2.0, "10": 0.125}, "lastRevFBPurchase": 4.0})");
    });
    Start();
    const ServiceData& data = Pool::Get<ServiceData>();
    EXPECT_EQ(data.timeCheckType, TimeCheckType::AllOffline);
    EXPECT_EQ(data.revTotalAd, 0);
    EXPECT_EQ(data.revInterAd, 0.25f);
    EXPECT_EQ(data.dictMilestoneInter, (ServiceData::Milestones{{5, 0.25f}, {10, 0.125f}}));
    EXPECT_EQ(data.lastRevFBPurchase, 0);
}

} // namespace
