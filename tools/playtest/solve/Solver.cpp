/*
 * Solves the level in play by handing it to the function registered for its board type. Constants
 * such as SOLVER fill a shared table during static initialisation, and Solve looks the board up
 * there once popups are gone. The waits between taps go through PlayUntil, which clears popups and
 * turns a loss or a timeout into a Failure.
 */
#include "playtest/solve/Solver.h"

#include "core/flow/GamePlayGroup.h"
#include "engine/platform/Screen.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/screen/ScreenUI.h"

#include <map>

namespace Playtest {
namespace {

using namespace Vorn;

constexpr int MOST_CLOSING_TAPS = 40;
constexpr double POPUP_SECONDS = 0.5;

// The table is built on first call because registering constants in other source files may be
// initialised before this file's own globals.
std::map<GamePlayType, void (*)(Driver&)>& Solvers() {
    static std::map<GamePlayType, void (*)(Driver&)> solvers;
    return solvers;
}

/// The way out that costs nothing; a popup without buttons is tapped anywhere.
Vec2 FindWayOut() {
    // Order is priority: with btnClose and btnOk both tappable, btnClose wins.
    for (const char* name : {"btnGotIt", "btnClose", "btnNoThanks", "btnContinue", "btnOk"})
        if (const TapSpot spot = FindTap(name))
            return *spot.point;
    const std::vector<VisibleButton> buttons = VisibleButtons();
    return buttons.empty() ? Vec2(Screen::Size().x / 2, Screen::Size().y - 1) : buttons.front().point;
}

const CommandGroup COMMANDS{{"solve", [](Driver& driver, Arguments&) { Solve(driver); }}};

} // namespace

// A second registration for the same board replaces the first.
BoardSolver::BoardSolver(GamePlayType board, void (*solve)(Driver&)) {
    Solvers()[board] = solve;
}

void ClosePopups(Driver& driver) {
    const auto isClear = [] { return GameAccess::GamePlay().IsPlaying() || GameAccess::GamePlay().IsGameOver(); };
    for (int taps = 0; !driver.RunUntil(isClear, POPUP_SECONDS); ++taps) {
        if (!UIGroup::GetScreenInGame().Find()->IsShow())
            throw Failure("no level is in play");
        // Checked before tapping, so the fortieth tap still gets its half second to work.
        if (taps == MOST_CLOSING_TAPS)
            throw Failure("a popup does not close");
        driver.RunUntil([] { return !IsAnythingHeldBack(); }, MOST_SHOWING_SECONDS);
        driver.Tap(FindWayOut());
    }
}

void WaitForTheBoard(Driver& driver) {
    driver.RunUntil([] { return GameAccess::UI().GetScreenInGame()->TakesBoardTap(); }, MOST_SHOWING_SECONDS);
}

void PlayUntil(Driver& driver, const std::function<bool()>& condition, std::string_view awaited, double limitSeconds) {
    const GamePlayGroup& gamePlay = GameAccess::GamePlay();
    // The check itself may run frames and tap, so the condition is judged only with popups gone.
    const auto isOver = [&] {
        ClosePopups(driver);
        return gamePlay.IsGameOver() || condition();
    };
    if (!driver.RunUntil(isOver, limitSeconds))
        throw Failure("gave up waiting for {}", awaited);
    // A win ends the wait even if the condition never held, so callers must test it again.
    if (gamePlay.IsGameOver() && !gamePlay.IsWin())
        throw Failure("the level was lost while waiting for {}", awaited);
}

void Solve(Driver& driver) {
    driver.Game();
    ClosePopups(driver);
    const GamePlayGroup& gamePlay = GameAccess::GamePlay();
    if (gamePlay.IsGameOver())
        throw Failure("the level is over already");
    const auto solver = Solvers().find(gamePlay.gamePlayType);
    if (solver == Solvers().end())
        throw Failure("there is no solver for the board {}", EnumName(gamePlay.gamePlayType));
    solver->second(driver);
    // The condition never holds, so only a win returns normally.
    PlayUntil(
        driver, [] { return false; }, "the win");
}

} // namespace Playtest
