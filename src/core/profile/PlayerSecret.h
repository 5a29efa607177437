#pragma once

#include "core/GameTypes.h"
#include "core/profile/IData.h"
#include "core/profile/LevelDifficultyV3Data.h"
#include "engine/platform/DateTime.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn {

/// The saved player profile. Moments are ticks of the local clock, 0 for never. Write a counter that is shown on screen
/// through its setter, which notifies the observers; writing the field tells nobody.
class PlayerSecret : public IData {
public:
    static constexpr int MAX_JIGSAW_PIECES = 4;
    /// The highest level of a mode that goes on for ever. The home map still draws the levels just past it, their
    /// numbers still fit the bubbles, and no player comes anywhere near it.
    static constexpr int MAX_LEVEL = 999'999;
    /// The most of a currency or a helper that a profile holds: far beyond what play gives, and still shown in full by
    /// the counters at the top of the home.
    static constexpr int MAX_AMOUNT = 9'999'999;
    /// The highest that a count of the profile goes: far enough below the end of an int that counting on cannot wrap.
    static constexpr int MAX_COUNT = 999'999'999;

    /// The mode being started or last played; screens set it before they raise NEW_GAME.
    GameMode currentGameMode = GameMode::Normal;
    /// The next saga level. Level 1 is the roundabout; level n is road level n - 1.
    int level = 1;
    /// The saga level last reported as played.
    int levelTracking = 1;
    /// The last saga level whose first play was reported.
    int levelFirstTime = 0;
    int countPlayLevel = 0;

    /// The save before the last one.
    int64_t lastTickPlayTime = 0;
    /// The last save.
    int64_t startTickPlayTime = 0;
    std::optional<std::string> lastVersion;
    /// How often the game has started.
    int session = 0;
    /// The session in which the current saga level was first played.
    int sessionStartLevel = 0;
    bool isNoAds = false;

    bool isEnteredUnpuzzleMode = false;
    int levelUnpuzzle = 1;
    int levelUnpuzzleTracking = 1;
    int levelUnpuzzleFirstTime = 0;
    int countPlayLevelUnpuzzle = 0;
    int unlockedUnpuzzleBannerCount = 1;
    std::vector<int> giftBoxUnpuzzleClaimed;

    int levelChallengeHard = 1;
    std::vector<int> unlockedChallengeHard;
    std::vector<int> playedChallengeHard;
    std::vector<int> completedChallengeHard;
    int levelChallengeCrazy = 1;
    std::vector<int> unlockedChallengeCrazy;
    std::vector<int> playedChallengeCrazy;
    std::vector<int> completedChallengeCrazy;
    bool isChallengeUnlockV2Shown = false;

    bool musicOn = false;
    bool soundOn = false;
    bool changedMusic = false;
    bool changedSound = false;
    bool changedVibration = false;

    int gold = 0;
    int ticket = 0;
    int spinCount = 0;
    int64_t lastTicketShowTime = 0;
    int helperHelicopterAmount = 0;
    int helperHintAmount = 0;
    int replayCount = 0;
    int helperHelicopterCount = 0;
    int hintCount = 0;

    int currentSkinIndex = 0;
    int currentTrailIndex = 0;
    std::vector<int> unlockedCarSkin;
    std::vector<int> unlockedTrail;

    /// The last three daily themes, newest last.
    std::vector<ThemeType> lastDailyChallengeTheme;
    bool completedDailyChallenge = false;
    bool giftBoxDailyChallengeClaimed = false;
    int totalGiftBoxDailyChallengeClaimed = 0;
    int levelDailyChallenge = 1;
    int dailyChallengeCount = 1;
    int64_t lastLogInDay = 0;

    /// The number of the next rescue level, counted from 1.
    int levelRescue = 1;
    bool isUpdateRescueData = false;

    int gem = 0;
    /// How many more won levels get an extra life.
    int levelExtraLivesLeft = 0;
    int64_t nextClaimedFreeGemTime = 0;
    bool alreadyRated = false;

    int livesToPlay = 5;
    int64_t nextClaimedFreeLifeTime = 0;
    /// The game was left inside a saga level, so the next start costs a life.
    bool levelPending = false;

    int totalGiftBoxSagaMapClaimed = 0;
    int jigsawPiecesSagaMap = 0;
    std::map<int, int64_t> unlockedCarSkinTime;

    int totalRacePassed = 0;
    int currentWinStreak = 0;
    /// Opponents left in the running race.
    int totalPlayerRace = 0;
    int64_t endWinStreakTime = 0;
    int64_t completeWinStreakTime = 0;
    bool isInWinStreak = false;
    /// The race reached its target but the game was left before it paid out.
    bool isFinishWinStreak = false;
    int64_t tempCompleteWinStreakTime = 0;

    bool isPassedStuckPoint = false;
    int totalContinueBtnClick = 0;
    int totalRetryBtnClick = 0;
    LevelDifficultyV3Data levelDifficultyV3Data;

    /// Whether each notice has been shown.
    std::map<TutorialImproveNotice, bool> tutorialImproveNotice;
    bool isClickedBtnChallenge = false;
    std::vector<int> completedDailyChallengeIndex;
    std::map<int, int64_t> unlockedTrailTime;

    int totalRewardWatchedToday = 0;
    int64_t resetWatchAdsDailyTime = 0;
    std::vector<int> watchAdsDailyPrize;

    PlayerSecret();

    bool IsFirstTime() const { return session == 1; }
    int LevelSessionCount() const { return session - sessionStartLevel + 1; }
    int LevelsToCompleteWinStreak() const { return totalRacePassed <= 0 ? 8 : 10; }

    /// The switch lives in the engine; the profile only saves it.
    bool VibrationOn() const;
    void SetVibrationOn(bool value);

    int Gold() const { return gold; }
    void SetGold(int value);
    int Ticket() const { return ticket; }
    void SetTicket(int value);
    int HelperHelicopterAmount() const { return helperHelicopterAmount; }
    void SetHelperHelicopterAmount(int value);
    int HelperHintAmount() const { return helperHintAmount; }
    void SetHelperHintAmount(int value);
    int Gem() const { return gem; }
    void SetGem(int value);
    int LivesToPlay() const { return livesToPlay; }
    void SetLivesToPlay(int value);
    int JigsawPiecesSagaMap() const { return jigsawPiecesSagaMap; }
    /// Clamps, and notifies nobody.
    void SetJigsawPiecesSagaMap(int value);

    /// A stock with an amount added, kept within 0 to MAX_AMOUNT. Every reward of a currency or a helper goes through
    /// here, so that a full purse stays full instead of wrapping.
    static int Credited(int stock, int amount);
    /// Brings a stored moment back to no further ahead of now than the longest wait that the game counts towards it.
    /// The player can set the clock back, and a moment stored while it was ahead would otherwise hold back what it
    /// stands for, a new day, a refill or the end of a pause, for as long. So a clock set back costs one full wait at
    /// most, and the moment of something that has happened, which waits 0, is read as now. Never, 0, stays never. True
    /// when the moment had to be brought back.
    static bool KeepWithinWait(int64_t& moment, TimeSpan longestWait);

    /// The level counter of a mode.
    int& LevelOf(GameMode mode);
    /// Advances the level of the current mode. The two challenge ladders keep their progress in lists instead.
    void AddLevel();
    /// Called before every save.
    void SaveLastPlayTime();
    /// The save before the last one, or now when there was none.
    DateTime GetLastPlayDateTime() const;

    /// The order given here is the order of the stored members.
    void Describe(Fields& fields);
    /// Takes each value that is out of its range as the nearest one that the game can use: a save from another version,
    /// or one edited or damaged, may hold anything that reads as a number. A value in range stays as it is. Run after
    /// every load; the items in use are checked against the catalogue by ShopConfig.
    void KeepInRange();
};

} // namespace Vorn
