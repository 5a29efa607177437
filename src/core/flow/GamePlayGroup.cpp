#include "core/flow/GamePlayGroup.h"

#include "core/util/ListHelper.h"
#include "ui/UIGroup.h"

namespace Vorn {

void GamePlayGroup::LocateGroup() {
    Group::LocateGroup();
    for (BoardGroup* board : {driveOut, zoomjam, unpuzzle})
        if (board)
            board->LocateGroup();
}

Ref<ScreenUI> GamePlayGroup::ScreenOf(PlayStage stage) {
    switch (stage) {
    case PlayStage::Playing: return UIGroup::GetScreenInGame().Find();
    case PlayStage::Won: return UIGroup::GetScreenLevelWin().Find();
    case PlayStage::Lost: return UIGroup::GetScreenLevelLose().Find();
    default: return nullptr;
    }
}

void GamePlayGroup::SetGameState(Ref<ScreenUI> screen) {
    m_GameState = screen;
    m_Stage = PlayStage::Elsewhere;
    for (PlayStage stage : {PlayStage::Playing, PlayStage::Won, PlayStage::Lost})
        if (screen && screen.Get() == ScreenOf(stage).Get())
            m_Stage = stage;
}

void GamePlayGroup::SetGameState(PlayStage stage) {
    m_GameState = ScreenOf(stage);
    m_Stage = stage;
}

void GamePlayGroup::SetNewLevel() {
    const PlayerSecret& player = PlayerData();
    switch (player.currentGameMode) {
    case GameMode::Normal: return StartNormalLevel(player.level);
    case GameMode::Escape: return StartOn(GamePlayType::Unpuzzle, *unpuzzle, player.levelUnpuzzle);
    case GameMode::ChallengeHard: return StartOn(GamePlayType::Zoomjam, *zoomjam, player.levelChallengeHard);
    case GameMode::ChallengeCrazy: return StartOn(GamePlayType::Zoomjam, *zoomjam, player.levelChallengeCrazy);
    case GameMode::DailyChallenge: return StartOn(GamePlayType::Zoomjam, *zoomjam, player.levelDailyChallenge);
    case GameMode::Rescue: return StartOn(GamePlayType::Zoomjam, *zoomjam, player.levelRescue);
    }
}

void GamePlayGroup::StartNormalLevel(int level) {
    if (IsLevelDriveOut(level))
        StartOn(GamePlayType::DriveOut, *driveOut, GetLevelDriveOut(level));
    else
        StartOn(GamePlayType::Zoomjam, *zoomjam, level);
}

void GamePlayGroup::StartOn(GamePlayType type, BoardGroup& board, int level) {
    gamePlayType = type;
    ShowEnvironment(&board.GetNode());
    board.SetNewLevel(level);
}

void GamePlayGroup::ClearCurrentLevel() {
    const auto clear = [](BoardGroup* board) {
        if (board)
            board->ClearCurrentLevel();
    };
    switch (PlayerData().currentGameMode) {
    case GameMode::Escape: return clear(unpuzzle);
    case GameMode::Normal: clear(driveOut); [[fallthrough]];
    case GameMode::ChallengeHard:
    case GameMode::ChallengeCrazy:
    case GameMode::DailyChallenge:
    case GameMode::Rescue: return clear(zoomjam);
    }
}

void GamePlayGroup::SetFinishPlay() {
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

void GamePlayGroup::ShowEnvironment(const Node* envObject) {
    const Component* const environments[] = {driveOut, zoomjam, envUnlockNewCar, envHomeScreen, unpuzzle};
    for (const Component* environment : environments)
        if (environment)
            SetActiveObjectIfMatch(&environment->GetNode(), envObject);
}

BoardGroup* GamePlayGroup::CountedBoard() const {
    return IsLevelDriveOut(PlayerData().level) ? driveOut : zoomjam;
}

int GamePlayGroup::GetMovedCount() {
    return CountedBoard() ? CountedBoard()->GetMovedCount() : 0;
}

int GamePlayGroup::GetCountCarOut() {
    return CountedBoard() ? CountedBoard()->GetCountCarOut() : 0;
}

void GamePlayGroup::TutorialCarClick(const std::vector<int>& levels, std::string_view eventName) {
    const PlayerSecret& player = PlayerData();
    const bool isEscape = player.currentGameMode == GameMode::Escape;
    if ((isEscape || player.currentGameMode == GameMode::Normal) &&
        ListOps::ListHelper::Contains(levels, isEscape ? player.levelUnpuzzle : player.level))
        EventController::RaiseEvent(eventName);
}

} // namespace Vorn
