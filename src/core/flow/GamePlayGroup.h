#pragma once

#include "core/flow/BoardGroup.h"
#include "core/flow/EnvHomeScreen.h"
#include "core/flow/GamePlayData.h"
#include "core/hub/Controller.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Vorn {

class ScreenUI;

/// What the screen that stands for the game state means for the level.
enum class PlayStage { Elsewhere, Playing, Won, Lost };

/// Sits above the three boards: it hands a level to the right one, shows one environment at a time, and knows whether a
/// level is being played, won or lost.
class GamePlayGroup : public Group<GamePlayGroup> {
public:
    /// The kind of board that was started last.
    GamePlayType gamePlayType = GamePlayType::DriveOut;
    Ref<Camera> uiCamera;
    Ref<GamePlayData> gamePlayData;
    Ref<BoardGroup> zoomjam;
    Ref<BoardGroup> driveOut;
    Ref<BoardGroup> unpuzzle;
    Ref<EnvHomeScreen> envHomeScreen;
    Ref<GameBehaviour> envUnlockNewCar;

    /// Registers the boards too, which are switched off most of the time.
    void LocateGroup() override;

    /// The screen that stands for the game state: whichever took the focus last.
    ScreenUI* GameState() const { return m_GameState; }
    void SetGameState(Ref<ScreenUI> screen);
    /// Makes the stage's screen the game state, ahead of its showing.
    void SetGameState(PlayStage stage);

    bool IsPlaying() const { return m_Stage == PlayStage::Playing; }
    bool IsWin() const { return m_Stage == PlayStage::Won; }
    bool IsGameOver() const { return IsWin() || m_Stage == PlayStage::Lost; }

    /// Starts the profile's level of its current mode.
    void SetNewLevel();
    /// False when that level's file was faulty: the fault has been logged, and the level has nothing on it.
    bool HasBoard() const { return m_HasBoard; }
    void ClearCurrentLevel();
    /// Wins the level in play.
    void SetFinishPlay();
    /// Switches on the environment with this root, and the other four off.
    void ShowEnvironment(const Node* envObject);

    /// Both ask the roundabout while the profile is on saga level 1 and the road board otherwise, whatever the mode.
    int GetMovedCount();
    int GetCountCarOut();

    static bool IsLevelDriveOut(int level) { return level == 1; }
    static int GetLevelDriveOut(int /*level*/) { return 1; }
    static int GetLevelZoomjam(int level) { return level - 1; }

    /// Raises the event when the saga or Escape level in play is one of `levels`.
    void TutorialCarClick(const std::vector<int>& levels, std::string_view eventName);

protected:
    /// From the second frame on, while no level is played, the road board makes ready what its first level would
    /// otherwise stop to make, so that it shows as soon as any later one.
    void Update() override;

private:
    static Ref<ScreenUI> ScreenOf(PlayStage stage);

    void StartNormalLevel(int level);
    void StartOn(GamePlayType type, BoardGroup& board, int level);
    int ReplaceStuckPoint(int level);
    int ReplaceDifficultyV3(int level);
    BoardGroup* CountedBoard() const;

    Ref<ScreenUI> m_GameState;
    PlayStage m_Stage = PlayStage::Elsewhere;
    bool m_HasBoard = false;
    bool m_HasRunFrame = false;
    bool m_IsMakingReady = true;
};

} // namespace Vorn
