/*
 * Picks the board and the level number for the player's current mode, and tracks which stage the
 * level is in. SetNewLevel reads the mode and its level from the profile; a saga level first
 * passes through two remote replacements, which may swap its number for another. StartOn then
 * shows that board's environment and loads the level. The stage follows the screen given to
 * SetGameState, and Update uses it to prepare the road board only while no level is on show.
 * ClearCurrentLevel reads the mode again, so it must run before the mode changes.
 */
#include "core/flow/GamePlayGroup.h"

#include "core/config/GameConfig.h"
#include "core/util/ListHelper.h"
#include "engine/base/Log.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "zoomjam/choice/RemoteConfig.h"

namespace Vorn {

void GamePlayGroup::LocateGroup() {
    Group::LocateGroup();
    // A board that is not set is skipped, so the group also works with fewer than three.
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
    // A screen matching none of the three leaves the stage at Elsewhere. The null test matters
    // because a missing stage screen would otherwise compare equal to a null argument.
    for (PlayStage stage : {PlayStage::Playing, PlayStage::Won, PlayStage::Lost})
        if (screen && screen.Get() == ScreenOf(stage).Get())
            m_Stage = stage;
}

// The stage is taken as given, so IsPlaying and its kin answer correctly before the screen has the
// focus.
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
    // The stuck point is replaced first and its result is what the second replacement compares
    // with the remote position. The board is then chosen by the final number, not by the profile's
    // level.
    level = ReplaceDifficultyV3(ReplaceStuckPoint(level));
    if (IsLevelDriveOut(level))
        StartOn(GamePlayType::DriveOut, *driveOut, GetLevelDriveOut(level));
    else
        StartOn(GamePlayType::Zoomjam, *zoomjam, level);
}

void GamePlayGroup::StartOn(GamePlayType type, BoardGroup& board, int level) {
    gamePlayType = type;
    ShowEnvironment(&board.GetNode());
    // After a faulty file the level's screen still has to come up: its buttons lead home, or past the level.
    m_HasBoard = false;
    Guarded([&] {
        // The flag is raised only after the load, so a load that throws leaves it false.
        board.SetNewLevel(level);
        m_HasBoard = true;
    });
}

int GamePlayGroup::ReplaceStuckPoint(int level) {
    if (!GetGame().isHaveRemoteStuckPoint || PlayerData().isPassedStuckPoint)
        return level;
    const RemoteConfig& remote = *Config().remoteConfig;
    const int seed = remote.GetLevelSeed();
    // With position 12 and seed 40, saga level 12 loads level 40 while the profile stays at 12. A
    // seed of 0 or less means no replacement.
    if (remote.GetLevelPosition() != level || seed <= 0)
        return level;
    Services().PushEvent(TrackingEvent::RemoteStuckPoint("play_level", seed, 0, "stuck_point"));
    return seed;
}

int GamePlayGroup::ReplaceDifficultyV3(int level) {
    if (GetGame().levelDifficultyVersion != 3)
        return level;
    const RemoteConfig& remote = *Config().remoteConfig;
    LevelDifficultyV3Data& run = PlayerData().levelDifficultyV3Data;
    const bool isAtPosition = remote.GetLevelPosition() == level;
    // The level is noted only the first time, so a later change of the remote position does not
    // move it.
    if (isAtPosition && !run.isEnabled) {
        run.remoteConfigLevel = level;
        run.isEnabled = true;
    }

    // The first seed is kept, so that a retry meets the same level whatever the remote value has become.
    const int seed = run.isLevelSeed ? run.levelSeed : remote.GetLevelSeed();
    // Once a seed is kept, only the noted level counts. If level 12 took seed 40 and the remote
    // values move to position 15 and seed 50, level 12 still loads 40 and level 15 stays itself.
    const bool isReplaced = run.isLevelSeed ? level == run.remoteConfigLevel : isAtPosition && seed > 0;
    if (!run.isEnabled || !isReplaced)
        return level;
    Services().PushEvent(TrackingEvent::RemoteStuckPoint("play_level", seed, 0, "level_v3"));
    run.levelSeed = seed;
    run.isLevelSeed = true;
    // GamePlayData reads this at the win to tell a swapped level from an ordinary one.
    gamePlayData->isPlayingLevelDifficultyV3 = true;
    return seed;
}

void GamePlayGroup::Update() {
    // The exchange stands first so that the first frame is always marked as run, and does no work
    // itself. Once MakeReadyAhead returns false it is not called again.
    if (std::exchange(m_HasRunFrame, true) && m_IsMakingReady && m_Stage == PlayStage::Elsewhere && zoomjam)
        m_IsMakingReady = zoomjam->MakeReadyAhead();
}

void GamePlayGroup::ClearCurrentLevel() {
    const auto clear = [](BoardGroup* board) {
        if (board)
            board->ClearCurrentLevel();
    };
    switch (PlayerData().currentGameMode) {
    case GameMode::Escape: return clear(unpuzzle);
    // A saga level can be on either board, so both are cleared.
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

// Escape has its own level number, so the list is compared with that one there. Modes other than
// Escape and the saga raise nothing.
void GamePlayGroup::TutorialCarClick(const std::vector<int>& levels, std::string_view eventName) {
    const PlayerSecret& player = PlayerData();
    const bool isEscape = player.currentGameMode == GameMode::Escape;
    if ((isEscape || player.currentGameMode == GameMode::Normal) &&
        ListOps::ListHelper::Contains(levels, isEscape ? player.levelUnpuzzle : player.level))
        EventController::RaiseEvent(eventName);
}

} // namespace Vorn
