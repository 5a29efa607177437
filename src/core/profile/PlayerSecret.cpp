/*
 * Keeps the player's progress, stocks and play times, and tells observers when a stock changes.
 * The game changes stocks through setters, which store first and notify afterwards, while
 * KeepInRange repairs the fields directly and notifies nobody. Describe lists the plain fields,
 * and adds properties whose writes go through the setters.
 */
#include "core/profile/PlayerSecret.h"

#include "core/flow/GamePlayData.h"
#include "core/hub/EventController.h"
#include "engine/base/Record.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"

#include <algorithm>

namespace Vorn {
namespace {

// The highest daily level: AddLevel stops there, and KeepInRange uses it as the upper bound.
constexpr int DAILY_LEVELS = 3;
/// The daily themes that the next pick avoids. With all of them remembered there would be none left to pick.
constexpr size_t REMEMBERED_THEMES = 3;

// std::clamp requires that low is not above high, so every pair of bounds passed in must keep that
// order.
void KeepWithin(int& value, int low, int high) {
    value = std::clamp(value, low, high);
}

/// The dates that the clock can show, from the year 1 to 9999.
void KeepMoment(int64_t& ticks) {
    ticks = DateTime(ticks).Ticks();
}

// An enum can hold a number that belongs to none of its members. Such a value has an empty name,
// which is how it is told apart here.
template <class T>
bool IsMember(T value) {
    return !EnumName(value).empty();
}

} // namespace

// Gives every notice an entry that starts as false, so a new member of the enum is covered without
// a change here.
PlayerSecret::PlayerSecret() {
    for (const EnumMember& notice : EnumMembers<TutorialImproveNotice>())
        tutorialImproveNotice[static_cast<TutorialImproveNotice>(notice.value)] = false;
}

// The switch belongs to the engine and has no field here. Describe therefore offers it as a
// property, while changedVibration is an ordinary field.
bool PlayerSecret::VibrationOn() const {
    return Haptics::Enabled();
}

void PlayerSecret::SetVibrationOn(bool value) {
    Haptics::SetEnabled(value);
}

// The value is stored before the notification, since observers run inside this call and may read
// it. Nothing is clamped here or in the similar setters below, so use Credited to work out a sum
// that stays in bounds.
void PlayerSecret::SetGold(int value) {
    gold = value;
    EventController::Notify(EventList::GamePlay::GOLD_CHANGE);
}

void PlayerSecret::SetTicket(int value) {
    ticket = value;
    EventController::Notify(EventList::GamePlay::TICKET_CHANGE);
}

void PlayerSecret::SetHelperHelicopterAmount(int value) {
    helperHelicopterAmount = value;
    EventController::Notify(EventList::GamePlay::HELICOPTER_CHANGE);
}

void PlayerSecret::SetHelperHintAmount(int value) {
    helperHintAmount = value;
    EventController::Notify(EventList::GamePlay::HINT_CHANGE);
}

void PlayerSecret::SetGem(int value) {
    gem = value;
    EventController::Notify(EventList::GamePlay::GEM_CHANGE);
}

void PlayerSecret::SetLivesToPlay(int value) {
    livesToPlay = value;
    EventController::Notify(EventList::GamePlay::LIVES_TO_PLAY_CHANGE);
}

// Unlike the stock setters above, this one clamps its value and notifies nobody.
void PlayerSecret::SetJigsawPiecesSagaMap(int value) {
    jigsawPiecesSagaMap = std::clamp(value, 0, MAX_JIGSAW_PIECES);
}

// The sum is made in 64 bits, so two large ints cannot overflow before the clamp. A stock of 5
// with an amount of -8 gives 0, and a sum above MAX_AMOUNT gives MAX_AMOUNT. The result is only
// returned; storing it is up to the caller.
int PlayerSecret::Credited(int stock, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{stock} + amount, 0, MAX_AMOUNT));
}

// Pulls back a moment that lies further ahead than the wait can last, and returns whether it did.
// With a longest wait of 24 hours, a moment three days ahead becomes 24 hours from now, while one
// that is 5 hours ahead or already past stays as it is.
bool PlayerSecret::KeepWithinWait(int64_t& moment, TimeSpan longestWait) {
    const int64_t latest = (Clock::Now() + longestWait).Ticks();
    if (moment <= latest)
        return false;
    moment = latest;
    return true;
}

// Returns the field itself, so assigning to the result changes the profile. Modes without a case
// of their own share the saga level.
int& PlayerSecret::LevelOf(GameMode mode) {
    switch (mode) {
    case GameMode::Escape: return levelUnpuzzle;
    case GameMode::ChallengeHard: return levelChallengeHard;
    case GameMode::ChallengeCrazy: return levelChallengeCrazy;
    case GameMode::DailyChallenge: return levelDailyChallenge;
    case GameMode::Rescue: return levelRescue;
    default: return level;
    }
}

void PlayerSecret::AddLevel() {
    switch (currentGameMode) {
    case GameMode::Normal: ++level; break;
    case GameMode::Escape: ++levelUnpuzzle; break;
    case GameMode::Rescue: ++levelRescue; break;
    case GameMode::DailyChallenge:
        // The test comes before the step, so finishing level 2 only moves on to 3. Finishing level
        // 3 marks the challenge as completed, and the clamp keeps the level at 3.
        if (levelDailyChallenge == DAILY_LEVELS)
            completedDailyChallenge = true;
        levelDailyChallenge = std::clamp(levelDailyChallenge + 1, 1, DAILY_LEVELS);
        break;
    // The two challenge modes end up here, so their levels do not advance through this method.
    default: break;
    }
}

void PlayerSecret::SaveLastPlayTime() {
    // The previous start has to move into lastTickPlayTime before it is overwritten. With last
    // 100, start 200 and the clock at 300, the result is last 200 and start 300. If the clock was
    // set back to 150, both become 200, so neither value runs backwards.
    lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
    startTickPlayTime = std::max(lastTickPlayTime, Clock::Now().Ticks());
}

DateTime PlayerSecret::GetLastPlayDateTime() const {
    // Zero means that no earlier play time is known. Answering with the present makes the time
    // since then about nothing, not many centuries.
    return lastTickPlayTime != 0 ? DateTime(lastTickPlayTime) : Clock::Now();
}

void PlayerSecret::Describe(Fields& fields) {
    FIELDS(fields, currentGameMode, level, levelTracking, levelFirstTime, countPlayLevel, lastTickPlayTime,
           startTickPlayTime, lastVersion, session, sessionStartLevel, isNoAds, isEnteredUnpuzzleMode, levelUnpuzzle,
           levelUnpuzzleTracking, levelUnpuzzleFirstTime, countPlayLevelUnpuzzle, unlockedUnpuzzleBannerCount,
           giftBoxUnpuzzleClaimed, levelChallengeHard, unlockedChallengeHard, playedChallengeHard,
           completedChallengeHard, levelChallengeCrazy, unlockedChallengeCrazy, playedChallengeCrazy,
           completedChallengeCrazy, isChallengeUnlockV2Shown, musicOn, soundOn, changedMusic, changedSound,
           changedVibration, gold, ticket, spinCount, lastTicketShowTime, helperHelicopterAmount, helperHintAmount,
           replayCount, helperHelicopterCount, hintCount, currentSkinIndex, currentTrailIndex, unlockedCarSkin,
           unlockedTrail, lastDailyChallengeTheme, completedDailyChallenge, giftBoxDailyChallengeClaimed,
           totalGiftBoxDailyChallengeClaimed, levelDailyChallenge, dailyChallengeCount, lastLogInDay, levelRescue,
           isUpdateRescueData, gem, levelExtraLivesLeft, nextClaimedFreeGemTime, alreadyRated, livesToPlay,
           nextClaimedFreeLifeTime, levelPending, totalGiftBoxSagaMapClaimed, jigsawPiecesSagaMap, unlockedCarSkinTime,
           totalRacePassed, currentWinStreak, totalPlayerRace, endWinStreakTime, completeWinStreakTime, isInWinStreak,
           isFinishWinStreak, tempCompleteWinStreakTime, isPassedStuckPoint, totalContinueBtnClick, totalRetryBtnClick,
           levelDifficultyV3Data, tutorialImproveNotice, isClickedBtnChallenge, completedDailyChallengeIndex,
           unlockedTrailTime, totalRewardWatchedToday, resetWatchAdsDailyTime, watchAdsDailyPrize);

    // The getter refers to the member that was passed in and the setter keeps `this`, so the
    // properties must not outlive this object. Writing through one has the setter's effects, such
    // as the notification or the clamp.
    const auto counter = [&](std::string_view name, const int& field, void (PlayerSecret::*set)(int)) {
        fields.AddProperty(
            name, [&field] { return field; }, [this, set](int value) { (this->*set)(value); });
    };
    fields.AddProperty("IsFirstTime", [this] { return IsFirstTime(); });
    fields.AddProperty("LevelSessionCount", [this] { return LevelSessionCount(); });
    fields.AddProperty(
        "VibrationOn", [this] { return VibrationOn(); }, [this](bool value) { SetVibrationOn(value); });
    counter("Gold", gold, &PlayerSecret::SetGold);
    counter("Ticket", ticket, &PlayerSecret::SetTicket);
    counter("HelperHelicopterAmount", helperHelicopterAmount, &PlayerSecret::SetHelperHelicopterAmount);
    counter("HelperHintAmount", helperHintAmount, &PlayerSecret::SetHelperHintAmount);
    counter("Gem", gem, &PlayerSecret::SetGem);
    counter("LivesToPlay", livesToPlay, &PlayerSecret::SetLivesToPlay);
    counter("JigsawPiecesSagaMap", jigsawPiecesSagaMap, &PlayerSecret::SetJigsawPiecesSagaMap);
    fields.AddProperty("LevelsToCompleteWinStreak", [this] { return LevelsToCompleteWinStreak(); });
}

void PlayerSecret::KeepInRange() {
    if (!IsMember(currentGameMode))
        currentGameMode = GameMode::Normal;
    // These levels count from 1. The two fields in the next loop may also be 0.
    for (int* next : {&level, &levelTracking, &levelUnpuzzle, &levelUnpuzzleTracking, &levelRescue})
        KeepWithin(*next, 1, MAX_LEVEL);
    for (int* reported : {&levelFirstTime, &levelUnpuzzleFirstTime})
        KeepWithin(*reported, 0, MAX_LEVEL);
    KeepWithin(unlockedUnpuzzleBannerCount, 1, MAX_LEVEL / ESCAPE_LEVELS_PER_BANNER);
    KeepWithin(levelChallengeHard, 1, CHALLENGE_LEVELS);
    KeepWithin(levelChallengeCrazy, 1, CHALLENGE_LEVELS);
    // Entries out of range are removed and not clamped, because clamping would turn a bad number
    // into a real level and list it as unlocked, played or completed.
    for (std::vector<int>* ladder : {&unlockedChallengeHard, &playedChallengeHard, &completedChallengeHard,
                                     &unlockedChallengeCrazy, &playedChallengeCrazy, &completedChallengeCrazy})
        std::erase_if(*ladder, [](int ladderLevel) { return ladderLevel < 1 || ladderLevel > CHALLENGE_LEVELS; });
    KeepWithin(levelDailyChallenge, 1, DAILY_LEVELS);
    KeepWithin(dailyChallengeCount, 1, MAX_COUNT);

    for (int* stock : {&gold, &ticket, &helperHelicopterAmount, &helperHintAmount, &gem})
        KeepWithin(*stock, 0, MAX_AMOUNT);
    for (int* count :
         {&countPlayLevel, &session, &sessionStartLevel, &countPlayLevelUnpuzzle, &spinCount, &replayCount,
          &helperHelicopterCount, &hintCount, &totalGiftBoxDailyChallengeClaimed, &levelExtraLivesLeft,
          &totalGiftBoxSagaMapClaimed, &totalRacePassed, &totalPlayerRace, &totalContinueBtnClick, &totalRetryBtnClick})
        KeepWithin(*count, 0, MAX_COUNT);
    KeepWithin(livesToPlay, 0, GamePlayData::MAX_LIVES_TO_PLAY);
    KeepWithin(jigsawPiecesSagaMap, 0, MAX_JIGSAW_PIECES);
    // The upper bound comes from a method, which must not return less than 0 for the clamp to be
    // valid.
    KeepWithin(currentWinStreak, 0, LevelsToCompleteWinStreak());
    KeepWithin(totalRewardWatchedToday, 0, GamePlayData::MAX_ADS_A_DAY);

    // This only keeps the moments within the calendar. One that lies years ahead passes, and
    // limiting it to a sensible wait is the work of KeepWithinWait.
    for (int64_t* moment : {&lastTickPlayTime, &startTickPlayTime, &lastTicketShowTime, &lastLogInDay,
                            &nextClaimedFreeGemTime, &nextClaimedFreeLifeTime, &endWinStreakTime,
                            &completeWinStreakTime, &tempCompleteWinStreakTime, &resetWatchAdsDailyTime})
        KeepMoment(*moment);
    for (std::map<int, int64_t>* unlocks : {&unlockedCarSkinTime, &unlockedTrailTime})
        for (auto& [id, moment] : *unlocks)
            KeepMoment(moment);

    // Unknown themes go first, so they do not take up places among the remembered ones. The cut
    // then drops from the front: of five themes A to E, the last three, C, D and E, stay.
    std::erase_if(lastDailyChallengeTheme, [](ThemeType theme) { return !IsMember(theme); });
    if (lastDailyChallengeTheme.size() > REMEMBERED_THEMES)
        lastDailyChallengeTheme.erase(lastDailyChallengeTheme.begin(),
                                      lastDailyChallengeTheme.end() - REMEMBERED_THEMES);
    // Only notices unknown to the enum are removed. One that is absent from the map is not added
    // back here.
    std::erase_if(tutorialImproveNotice, [](const auto& notice) { return !IsMember(notice.first); });
    levelDifficultyV3Data.KeepInRange(MAX_LEVEL);
}

} // namespace Vorn
