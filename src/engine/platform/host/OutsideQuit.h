#pragma once

/// The ways in which the process is told from outside to end: a signal that would end it, and the loss of the display.
/// Each becomes a request that the frame loop honours as it does a click on the window's close button, so that the game
/// saves first. A signal that reports a fault of the process itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS,
/// SIGTRAP) is left alone: what a crash has left in memory is no profile to save.
namespace Engine::OutsideQuit {

/// Catches every signal that would end the process, save those that it was started with set to be ignored, as `nohup`
/// and a shell's background jobs do. SIGPIPE and SIGXFSZ only tell that a write failed, which the writer sees anyway,
/// so they are ignored.
void CatchSignals();
/// Asks to quit because the display has gone.
void LoseDisplay();

bool IsRequested();
/// Whether the request is that the display has gone.
bool IsDisplayLost();
/// The signal that asked, or 0.
int Signal();

/// Ends the process: with a failure once the display has gone, else with success.
[[noreturn]] void EndProcess();

} // namespace Engine::OutsideQuit
