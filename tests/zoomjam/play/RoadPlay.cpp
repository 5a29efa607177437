/*
 * Lets a test play a hand-made board inside the running game and ask how it ended. Play clears the
 * level flags through StartPlain, sets the ones its mechanics need, puts the board in the place of
 * a level file and starts the level that leads to that file. The other helpers act on the level
 * then running.
 */
#include "zoomjam/play/RoadPlay.h"

#include "ui/UIGroup.h"
#include "ui/level/ScreenLevelLose.h"

namespace Vorn::Zoomjam {

void RoadPlay::StartPlain() {
    // The game is started by the first call only; later calls just reset the flags.
    if (!driver.IsRunning()) {
        Start();
        Wait(0.2);
        PlayerData().alreadyRated = true;
    }
    Game& game = GetGame();
    game.isHaveObstacle = game.isHaveBarrierMode = game.isHaveBarrierV2Mode = false;
    game.isHaveTimerV2 = game.hasZigZagAndBlind = game.isHaveRemoteStuckPoint = false;
    game.levelDifficultyVersion = game.challengeModeVersion = game.barrierVersion = 1;
}

void RoadPlay::Play(std::string_view board, Mechanics mechanics) {
    StartPlain();
    Game& game = GetGame();
    // The board must be in place before the level starts. The resource has to be the file that the
    // game picks for this level under the flags set, or the board is not the one played: obstacle
    // file 4, for example, belongs to level 20.
    const auto start = [&](const std::string& resource, const std::string& level) {
        UseBoard(driver, resource, board);
        Run("start " + level);
    };
    switch (mechanics) {
    case Mechanics::Timed:
        game.isHaveBarrierV2Mode = game.hasZigZagAndBlind = true;
        game.barrierVersion = 2;
        start("levels-new-mechanic/L79", "Normal 80");
        break;
    case Mechanics::Obstacle:
        game.isHaveObstacle = true;
        start("levels-obstacle-custom/L4", "Normal 20");
        break;
    case Mechanics::MoveBarrier:
        game.isHaveBarrierMode = true;
        start("levels-barrier/L10", "Normal 50");
        break;
    case Mechanics::Challenge:
        game.challengeModeVersion = 2;
        start("challengehard/L20", "ChallengeHard 20");
        break;
    case Mechanics::Rescue: start("levels-rescue/L5", "Rescue 5"); break;
    }
    Playtest::ClosePopups(driver);
}

bool RoadPlay::IsOnItsCell(const ZoomjamObject& object) {
    return glm::distance(object.GetNode().Position(), Level().GetWorldPosFromGridPos(object.gridPos)) < 0.01f;
}

void RoadPlay::DriveOff(int index) {
    TapCar(index);
    WaitUntil([&] { return CarAt(index).isGetOut; }, 5);
}

void RoadPlay::WaitForTheEnd(double limitSeconds) {
    WaitUntil([] { return GamePlay().IsGameOver(); }, limitSeconds);
}

std::string RoadPlay::Outcome() {
    if (!GamePlay().IsGameOver())
        return "playing";
    return GamePlay().IsWin() ? "won" : std::string(EnumName(UI().GetScreenLevelLose()->GameOverType()));
}

void RoadPlay::Continue() {
    ScreenLevelLose::Continue();
    driver.Step();
}

} // namespace Vorn::Zoomjam
