/*
 * Steers a level from start to finish by reacting to events. NEW_GAME leads either to the reveal
 * of a new car or to building the level; a win or a loss goes through OnGameOver, which closes the
 * level, updates the profile on a win, asks for a save and reports the result. LEVEL_CLEAR empties
 * the board and returns to the home scenery. Progress lives in the profile and the game play data,
 * not in this class.
 */
#include "core/flow/GameController.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/platform/Input.h"
#include "meta/daily/ScreenDailyChallenge.h"
#include "meta/home/PopUpSaveLost.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/level/ScreenInGame.h"

namespace Vorn {

void GameController::BehaviourAwake() {
    Input::SetMultiTouch(false);
}

void GameController::BehaviourStart() {
    InitEvent();
    InitGameplay();
}

void GameController::InitGameplay() {
    GetGamePlayData().Init();
    ShowHomeEnvironment();
    // Showing a screen also makes it the game state.
    UI().ShowScreen(UI().GetScreenHomeSaga());
    // Level 3 is the first to open on this screen. It is shown second, so it becomes the game
    // state in place of the saga map.
    if (GetGame().isHaveUnpuzzleMode && PlayerData().level > 2)
        UI().ShowScreen(UI().GetScreenHome());
    PopUpSaveLost::ShowIfLost();
}

void GameController::ShowHomeEnvironment() {
    GamePlay().ShowEnvironment(&GamePlay().envHomeScreen->GetNode());
}

void GameController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventList::GamePlay::NEW_GAME) {
        HandleNewGame();
    } else if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        OnGameOver(true);
        Pool::Get<ConfettiGroup>().ShowConfetti();
    } else if (gameEvent == EventList::GamePlay::LEVEL_LOSE) {
        OnGameOver(false);
    } else if (gameEvent == EventList::GamePlay::LEVEL_SKIP) {
        GamePlay().SetFinishPlay();
    } else if (gameEvent == EventList::GamePlay::LEVEL_CONTINUE) {
        GamePlay().zoomjam->UndoZoom();
    } else if (gameEvent == EventList::GamePlay::LEVEL_CLEAR) {
        GamePlay().ClearCurrentLevel();
        ShowHomeEnvironment();
    } else if (gameEvent == EventList::Service::REMOTE_CONFIG_LOADED) {
        LogRemoteValues();
    } else if (gameEvent == EventList::Service::PUSH_SHOW_INTER) {
        PushInterstitialCount(param);
    }
}

void GameController::HandleNewGame() {
    GamePlayGroup& gamePlay = GamePlay();
    // The reveal gives the car and raises NEW_GAME again, which then passes this test.
    const bool revealsCar = GetGame().isLevelUnlockCar && Config().shopConfig->IsUnlockNewCar(PlayerData().level);
    // Written on both passes, so the second NEW_GAME clears the flag that the first one set.
    gamePlay.gamePlayData->isShowUnlockNewCar = revealsCar;
    // No level starts on this pass: the playing state, the start time and the play event all wait
    // for the second.
    if (revealsCar)
        return gamePlay.ShowEnvironment(&gamePlay.envUnlockNewCar->GetNode());
    gamePlay.SetGameState(PlayStage::Playing);
    UI().GetScreenInGame()->SetActive(true);
    OnNewGame();
}

void GameController::OnNewGame() {
    GetGame().SetTimeStartLevel();
    GamePlay().SetNewLevel();
    PushPlayLevelEvent();
}

void GameController::OnGameOver(bool isWon) {
    GamePlay().SetGameState(isWon ? PlayStage::Won : PlayStage::Lost);
    GetGame().SetTimeEndLevel();
    if (isWon)
        OnVictory();
    // Follows OnVictory, so that the save covers the progress recorded there.
    RequestSave();
    Services().PushEvent(TrackingEvent::GameOver());
}

void GameController::OnVictory() {
    PlayerSecret& player = PlayerData();
    GetGamePlayData().OnVictory();
    // The reward is seeded with the level just won, so it is drawn before the level advances.
    GetGamePlayData().SetRandomGoldReward();
    player.AddLevel();
    // The mode is a single value, so at most one of the three lists grows. Each push comes after
    // AddLevel and stores what its field holds then, without looking for an earlier entry of the
    // same number.
    if (player.currentGameMode == GameMode::ChallengeHard)
        player.completedChallengeHard.push_back(player.levelChallengeHard);
    if (player.currentGameMode == GameMode::ChallengeCrazy)
        player.completedChallengeCrazy.push_back(player.levelChallengeCrazy);
    if (player.currentGameMode == GameMode::DailyChallenge)
        player.completedDailyChallengeIndex.push_back(UI().GetScreenDailyChallenge()->currentStuckPointIndex);
}

} // namespace Vorn
