#pragma once

#include "engine/base/Action.h"

#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// Carries callbacks from any thread to the one that made the queue.
class MainThreadQueue {
public:
    /// Keeps the action for the next `Drain`.
    void Post(Action action);

    /// Runs the action at once on the main thread, and posts it from any other.
    void RunOrPost(Action action);

    /// Runs, in order, what had been posted when the call began.
    void Drain();

private:
    const std::thread::id m_MainThread = std::this_thread::get_id();
    std::mutex m_Mutex;
    std::vector<Action> m_Posted;
};

} // namespace Engine
