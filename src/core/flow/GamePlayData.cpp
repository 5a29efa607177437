/*
 * Applies the rules that follow a won level, a new frame, a pause or a start of the game to the
 * player's profile. Init and Update first bring the stored moments into range, then let the lives,
 * race and ad-count rules compare them with the clock. OnVictory passes a win to the saga rules
 * when the mode is Normal, and then to the life and race rules, which check the mode themselves.
 * Results go into the profile, while flags for the home screen and the drawn gold wait in memory
 * for the screens that use them.
 */
#include "core/flow/GamePlayData.h"

#include "core/config/GameConfig.h"
#include "core/flow/RescueLevels.h"
#include "core/random/RandomPro.h"
#include "engine/platform/Clock.h"
#include "meta/giftbox/ScreenHomeGiftBox.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/home/UnlockLevel.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "zoomjam/choice/RemoteConfig.h"

namespace Vorn {
namespace {

// Pieces come at levels 10, 15, 20 and so on; winning level 12 gives none.
constexpr int FIRST_JIGSAW_LEVEL = 10;
constexpr int LEVELS_PER_JIGSAW_PIECE = 5;

} // namespace

// The moments must be corrected first, because loading the lives compares one of them with the
// clock and would otherwise work from a time too far ahead.
void GamePlayData::Init() {
    KeepMomentsWithinWaits();
    LoadLivesToPlayData();
    LoadRescueOverrideData();
    LoadWinStreakData();
}

void GamePlayData::Update() {
    KeepMomentsWithinWaits();
    UpdateLivesToPlay();
    UpdateWatchAdsDailyData();
}

void GamePlayData::OnPauseApp(bool pause) {
    LivesToPlayPauseApp(pause);
    WinStreakPauseApp(pause);
}

void GamePlayData::LoadRescueOverrideData() {
    PlayerSecret& player = PlayerData();
    // The exchange sets the flag as it reads it, so the number is worked out once per profile and
    // later progress is not overwritten. A profile at saga level 20 gets rescue level 3, which
    // stands at 24.
    if (!std::exchange(player.isUpdateRescueData, true))
        player.levelRescue = RescueLevels::NextNumberAt(player.level);
}

void GamePlayData::OnVictory() {
    if (PlayerData().currentGameMode == GameMode::Normal)
        NormalLevelOnVictory();
    LifeCollisionOnVictory();
    WinStreakOnVictory();
}

void GamePlayData::NormalLevelOnVictory() {
    ScreenHomeSaga& home = *UI().GetScreenHomeSaga();
    home.isPlayCarSagaMapAnim = true;
    // The profile still holds the level just won, so the level about to open is one higher.
    if (PlayerData().level + 1 == UnlockLevel::DAILY_CHALLENGE)
        home.isShowDailyChallenge = true;
    ++totalNormalLevelCompletedThisSession;
    SagaMapV3OnVictory();
    RemoteStuckPointOnVictory();
    LevelDifficultyV3OnVictory();
}

void GamePlayData::SagaMapV3OnVictory() {
    PlayerSecret& player = PlayerData();
    if (GetGame().sagaMapVersion != 3 || player.level < FIRST_JIGSAW_LEVEL ||
        player.level % LEVELS_PER_JIGSAW_PIECE != 0)
        return;
    player.SetJigsawPiecesSagaMap(player.jigsawPiecesSagaMap + 1);
    UI().GetScreenHomeSaga()->screenHomeGiftBox->isShowAnimJigsaw = true;
}

void GamePlayData::RemoteStuckPointOnVictory() {
    PlayerSecret& player = PlayerData();
    if (!GetGame().isHaveRemoteStuckPoint || player.isPassedStuckPoint)
        return;
    const RemoteConfig& remote = *Config().remoteConfig;
    // Only a win at the remote position marks the point as passed. From then on GamePlayGroup
    // stops swapping that level.
    if (remote.GetLevelPosition() != player.level)
        return;
    Services().PushEvent(TrackingEvent::RemoteStuckPoint("game_over", remote.GetLevelSeed(),
                                                         remote.IsCustomHardLevel() ? 1 : 0, "stuck_point"));
    player.isPassedStuckPoint = true;
}

void GamePlayData::LevelDifficultyV3OnVictory() {
    // GamePlayGroup sets the flag when it starts the swapped level. Clearing it while reading
    // makes one start count for one win at most, and testing the version first leaves the flag
    // alone when the feature is off.
    if (GetGame().levelDifficultyVersion != 3 || !std::exchange(isPlayingLevelDifficultyV3, false))
        return;
    LevelDifficultyV3Data& run = PlayerData().levelDifficultyV3Data;
    ++run.currentLevelIndex;
    if (run.remoteConfigLevel == PlayerData().level)
        Services().PushEvent(
            TrackingEvent::RemoteStuckPoint("game_over", run.levelSeed, run.IsLevelCustom(), "level_v3"));
}

void GamePlayData::LifeCollisionOnVictory() {
    PlayerSecret& player = PlayerData();
    const bool hasLives = player.currentGameMode != GameMode::Escape && player.currentGameMode != GameMode::Rescue;
    if (GetGame().hasLifeCollision && hasLives && player.levelExtraLivesLeft > 0)
        --player.levelExtraLivesLeft;
}

// The level number seeds the draw, which is why a replay pays the same. Modes without a case keep
// whatever amount was drawn before.
void GamePlayData::SetRandomGoldReward() {
    const PlayerSecret& player = PlayerData();
    const auto [from, to] = GetGame().hasGemShop ? std::pair(15, 20) : std::pair(12, 15);
    switch (player.currentGameMode) {
    case GameMode::Normal: return GetGoldRewardData(player.level, from, to);
    case GameMode::Escape: return GetGoldRewardData(player.levelUnpuzzle, 20, 25);
    case GameMode::DailyChallenge:
        return GetGoldRewardData(player.dailyChallengeCount + player.levelDailyChallenge, from, to);
    default: return;
    }
}

void GamePlayData::GetGoldRewardData(int seed, int from, int to) {
    goldRewardCurrentLevel = RandomPro(seed).RangeFromTo(from, to);
}

DateTime GamePlayData::GetEndOfDay() {
    return Clock::Now().Date().AddDays(1).AddSeconds(-1);
}

void GamePlayData::UpdateWatchAdsDailyData() {
    if (!GetGame().isLimitRewardAds)
        return;
    // A stored time of 0 has always passed, so a new day of ads starts at once.
    // KeepMomentsWithinWaits relies on this when it writes 0 earlier in the same frame.
    if (PlayerData().resetWatchAdsDailyTime < Clock::Now().Ticks())
        ResetWatchAdsDaily();
}

void GamePlayData::ResetWatchAdsDaily() {
    PlayerSecret& player = PlayerData();
    player.resetWatchAdsDailyTime = GetEndOfDay().Ticks();
    player.totalRewardWatchedToday = 0;
    player.watchAdsDailyPrize.clear();
    // Listeners are told last, so that they read the cleared counts.
    EventController::Notify(EventList::GamePlay::RESET_WATCH_ADS_DAILY);
}

void GamePlayData::IncreaseTotalAdsWatchedToday() {
    if (GetGame().isLimitRewardAds && PlayerData().totalRewardWatchedToday < MAX_ADS_A_DAY)
        ++PlayerData().totalRewardWatchedToday;
}

} // namespace Vorn
