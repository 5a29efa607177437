/*
 * Checks that the player's profile outlives a restart, when a save reaches the preferences, and
 * how the stored text is built. The tests change the profile in memory, through script commands or
 * PlayerData(), then compare what a restart loads or what SecurityPrefs holds. The last one goes
 * round the game's own reader: it hands the preferences file and the secrets to a shell script
 * that runs openssl, and compares the plain text that comes back.
 */
#include "core/flow/DataController.h"
#include "core/store/SecurityPrefs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Resources.h"
#include "support/Journey.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace Vorn {
namespace {

// Stored profiles have their members in this order.
constexpr char MEMBER_ORDER[] =
    "currentGameMode level levelTracking levelFirstTime countPlayLevel lastTickPlayTime startTickPlayTime "
    "lastVersion session sessionStartLevel isNoAds isEnteredUnpuzzleMode levelUnpuzzle levelUnpuzzleTracking "
    "levelUnpuzzleFirstTime countPlayLevelUnpuzzle unlockedUnpuzzleBannerCount giftBoxUnpuzzleClaimed "
    "levelChallengeHard unlockedChallengeHard playedChallengeHard completedChallengeHard levelChallengeCrazy "
    "unlockedChallengeCrazy playedChallengeCrazy completedChallengeCrazy isChallengeUnlockV2Shown musicOn soundOn "
    "changedMusic changedSound changedVibration gold ticket spinCount lastTicketShowTime helperHelicopterAmount "
    "helperHintAmount replayCount helperHelicopterCount hintCount currentSkinIndex currentTrailIndex "
    "unlockedCarSkin unlockedTrail lastDailyChallengeTheme completedDailyChallenge giftBoxDailyChallengeClaimed "
    "totalGiftBoxDailyChallengeClaimed levelDailyChallenge dailyChallengeCount lastLogInDay levelRescue "
    "isUpdateRescueData gem levelExtraLivesLeft nextClaimedFreeGemTime alreadyRated livesToPlay "
    "nextClaimedFreeLifeTime levelPending totalGiftBoxSagaMapClaimed jigsawPiecesSagaMap unlockedCarSkinTime "
    "totalRacePassed currentWinStreak totalPlayerRace endWinStreakTime completeWinStreakTime isInWinStreak "
    "isFinishWinStreak tempCompleteWinStreakTime isPassedStuckPoint totalContinueBtnClick totalRetryBtnClick "
    "levelDifficultyV3Data tutorialImproveNotice isClickedBtnChallenge completedDailyChallengeIndex "
    "unlockedTrailTime totalRewardWatchedToday resetWatchAdsDailyTime watchAdsDailyPrize IsFirstTime "
    "LevelSessionCount VibrationOn Gold Ticket HelperHelicopterAmount HelperHintAmount Gem LivesToPlay "
    "JigsawPiecesSagaMap LevelsToCompleteWinStreak ";

// Given the three secrets and the preferences file, prints the profile and its digest with no help from the game.
constexpr char DECRYPT_SCRIPT[] = R"sh(
derive() {
    openssl kdf -keylen "$2" -kdfopt digest:SHA1 -kdfopt "pass:$1" -kdfopt "hexsalt:$salt" -kdfopt iter:1000 $3 PBKDF2
}
name=$(printf 'PlayerData%s' "$(derive "$keySaltPassword" 16 -binary | openssl base64)" | openssl md5 -r | cut -c1-32)
stream=$(derive "$cipherPassword" 48 | tr -d ':\n')
sed -n "s/.*\"$name\": *\"\([^\"]*\)\".*/\1/p" "$file" |
    openssl enc -d -aes-256-cbc -a -A -K "$(echo "$stream" | cut -c1-64)" -iv "$(echo "$stream" | cut -c65-96)"
)sh";

// Gathers the script's standard output up to its end. The exit status is dropped, so a failed
// script shows only as empty or short output, which the caller has to check.
std::string OutputOf(const std::string& script) {
    std::string output;
    FILE* shell = popen(script.c_str(), "r");
    // The letter is an int so that EOF stays distinct from a byte of 255.
    for (int letter; (letter = std::fgetc(shell)) != EOF;)
        output += static_cast<char>(letter);
    pclose(shell);
    return output;
}

class SavingJourney : public Journey, public GameAccess {
protected:
    SavingJourney() { Start(); }

    // Reads the stored text instead of PlayerData(), so a change in memory that was not saved yet
    // does not show. With nothing stored, it parses an empty object.
    static int StoredGold() { return FromJson<PlayerSecret>(SecurityPrefs::GetString("PlayerData", "{}"))->gold; }
};

TEST_F(SavingJourney, TheProfileAndForcedFlagsSurviveARestart) {
    // The second restart proves that what the first one loaded is kept in turn. The session count
    // of 3 is the fixture's start plus these two restarts.
    Run("set gold 250\nset unlockedTrail [2, 5]\nset VibrationOn false\n"
        "flag timeDelayFullAds 1234\nrestart\nrestart");
    EXPECT_EQ(PlayerData().gold, 250);
    EXPECT_EQ(PlayerData().unlockedTrail, (std::vector{2, 5, 0})) << "the first trail is always owned";
    EXPECT_FALSE(PlayerData().VibrationOn());
    EXPECT_EQ(PlayerData().session, 3);
    EXPECT_EQ(GetGame().timeDelayFullAds, 1234);
}

TEST_F(SavingJourney, ASaveWaitsForTheEndOfTheFrameOrAPause) {
    Wait(2);
    // Neither the step nor the request writes anything by itself. Gold changes to 2 after the
    // request, and 2 is what gets stored, so the save takes the profile as it stands at the end of
    // the frame.
    PlayerData().gold = 1;
    driver.Step();
    RequestSave();
    EXPECT_EQ(StoredGold(), 0);
    PlayerData().gold = 2;
    driver.Step();
    EXPECT_EQ(StoredGold(), 2);

    // With no request pending a step leaves 2 in the store, and the pause alone writes 3.
    PlayerData().gold = 3;
    driver.Step();
    EXPECT_EQ(StoredGold(), 2);
    driver.Pause(1);
    EXPECT_EQ(StoredGold(), 3);
}

TEST_F(SavingJourney, AnUnreadableProfileGivesANewOne) {
    GetGame().isDebugReset = true;
    // Only the level has the wrong type, yet the readable gold of 5 must go too: a profile is
    // taken whole or not at all.
    SecurityPrefs::SetString("PlayerData", R"({"gold":5,"level":"seven"})");
    Restart();
    EXPECT_EQ(PlayerData().gold, 0);
    EXPECT_TRUE(PlayerData().IsFirstTime());
}

TEST_F(SavingJourney, TheOpensslCommandLineReadsTheStoredProfile) {
    Run("set gold 250\nrestart");
    std::string script = fmt::format("file='{}'\n", (Device::DataFolder() / "preferences.json").string());
    const Json secrets = ParseJson(Resources::Load("config/secure_prefs.json"));
    // Each secret becomes a shell variable under its JSON key, so the keys must match the names
    // that DECRYPT_SCRIPT uses.
    for (const auto& [name, secret] : secrets.items())
        script += fmt::format("{}={}\n", name, secret.get<std::string>());

    // The script derives 48 bytes, which make 96 hex digits: the first 64 are the 32-byte key and
    // the last 32 the 16-byte IV.
    const std::string plain = OutputOf(script + DECRYPT_SCRIPT);
    // The digest is the last 32 characters. Stopping here keeps the subtraction below from
    // wrapping round when the output is short.
    ASSERT_GT(plain.size(), 32u);
    const std::string text = plain.substr(0, plain.size() - 32);
    EXPECT_EQ(plain.substr(text.size()), SecurityPrefs::MakeHash(text));
    const Json profile = ParseJson(text);
    EXPECT_EQ(profile["gold"], 250);
    // Each key is followed by a space, the last one included, as in MEMBER_ORDER. Adding, renaming
    // or moving a member fails here until that list is changed too.
    std::string members;
    for (const auto& member : profile.items())
        members += member.key() + " ";
    EXPECT_EQ(members, MEMBER_ORDER);
}

} // namespace
} // namespace Vorn
