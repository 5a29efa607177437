#include "core/profile/PlayerSecret.h"

#include "core/hub/EventController.h"
#include "engine/base/Record.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"

#include <algorithm>

namespace Vorn {
namespace {

constexpr int DAILY_LEVELS = 3;

} // namespace

PlayerSecret::PlayerSecret() {
    for (const EnumMember& notice : EnumMembers<TutorialImproveNotice>())
        tutorialImproveNotice[static_cast<TutorialImproveNotice>(notice.value)] = false;
}

bool PlayerSecret::VibrationOn() const {
    return Haptics::Enabled();
}

void PlayerSecret::SetVibrationOn(bool value) {
    Haptics::SetEnabled(value);
}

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

void PlayerSecret::SetJigsawPiecesSagaMap(int value) {
    jigsawPiecesSagaMap = std::clamp(value, 0, MAX_JIGSAW_PIECES);
}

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
        if (levelDailyChallenge == DAILY_LEVELS)
            completedDailyChallenge = true;
        levelDailyChallenge = std::clamp(levelDailyChallenge + 1, 1, DAILY_LEVELS);
        break;
    default: break;
    }
}

void PlayerSecret::SaveLastPlayTime() {
    lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
    startTickPlayTime = std::max(lastTickPlayTime, Clock::Now().Ticks());
}

DateTime PlayerSecret::GetLastPlayDateTime() const {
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

} // namespace Vorn
