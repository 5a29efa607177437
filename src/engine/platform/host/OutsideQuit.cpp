/*
 * Turns ending signals and the loss of the display into two atomics that are polled. CatchSignals
 * installs Request as the handler, Request and LoseDisplay only record, and IsRequested reads
 * both.
 */
#include "engine/platform/host/OutsideQuit.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace Engine::OutsideQuit {
namespace {

/// The signals whose default is to end the process, less those that report its own faults.
constexpr int ENDING_SIGNALS[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1,   SIGUSR2, SIGALRM,
                                  SIGPOLL, SIGPROF, SIGVTALRM, SIGXCPU, SIGSTKFLT, SIGPWR};
constexpr int FAILED_WRITE_SIGNALS[] = {SIGPIPE, SIGXFSZ};

// Set from a signal handler, on whichever thread the signal lands.
std::atomic<int> g_Signal = 0;
// A handler that waited for a lock held by the thread it interrupted would never return.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<bool> g_IsDisplayLost = false;

void Request(int signal) {
    int none = 0;
    // Swaps only while the value is 0, so the first signal stays: SIGINT (2) followed by SIGTERM
    // (15) leaves 2.
    g_Signal.compare_exchange_strong(none, signal);
}

bool IsDefault(int signal) {
    struct sigaction current {};
    // With SA_SIGINFO set, the handler is in sa_sigaction instead, so the flag is tested before
    // sa_handler is read.
    return sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == SIG_DFL;
}

void Handle(int signal, void (*handler)(int)) {
    if (!IsDefault(signal))
        return;
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void CatchSignals() {
    for (const int signal : ENDING_SIGNALS)
        Handle(signal, Request);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        Handle(signal, Request);
    for (const int signal : FAILED_WRITE_SIGNALS)
        Handle(signal, SIG_IGN);
}

void LoseDisplay() {
    g_IsDisplayLost = true;
}

bool IsRequested() {
    return g_Signal != 0 || g_IsDisplayLost;
}

bool IsDisplayLost() {
    return g_IsDisplayLost;
}

int Signal() {
    return g_Signal;
}

void EndProcess() {
    // Runs no static destructors or atexit handlers, so saving must come first.
    std::_Exit(g_IsDisplayLost ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace Engine::OutsideQuit
