#pragma once

#include "core/GameTypes.h"
#include "playtest/Driver.h"

namespace Playtest {

/// Closes any popup, then wins the level in play by taps alone: no crash, no helper, no continue. It returns in the
/// frame of the win, and throws Failure when the level is lost or cannot be won.
void Solve(Driver& driver);

/// Taps away whatever has taken the focus from the level, until the level has it or is over.
void ClosePopups(Driver& driver);
/// The board takes no tap for a moment after it has come into view, and a player waits for it.
void WaitForTheBoard(Driver& driver);

/// Runs frames, closing popups as they come, until the condition holds or the level is won. Throws Failure when the
/// level is lost or the time runs out first; `awaited` completes "waiting for ...".
void PlayUntil(Driver& driver, const std::function<bool()>& condition, std::string_view awaited,
               double limitSeconds = 30);

/// Teaches Solve one kind of board. A file under solve/ defines one of these as a constant; its function makes the
/// taps, and need not wait for the win.
struct BoardSolver {
    BoardSolver(Vorn::GamePlayType board, void (*solve)(Driver& driver));
};

} // namespace Playtest
