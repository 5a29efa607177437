/*
 * Hands actions over to the main thread through a list guarded by a mutex.
 */
#include "engine/scene/MainThreadQueue.h"

#include "engine/base/Log.h"

namespace Engine {

void MainThreadQueue::Post(Action action) {
    const std::lock_guard lock(m_Mutex);
    m_Posted.push_back(std::move(action));
}

void MainThreadQueue::RunOrPost(Action action) {
    if (std::this_thread::get_id() == m_MainThread)
        Invoke(std::move(action));
    else
        Post(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<Action> due;
    {
        const std::lock_guard lock(m_Mutex);
        // Actions run after the lock is released, so one may call Post; what it adds waits for the
        // next Drain.
        due.swap(m_Posted);
    }
    for (Action& action : due)
        Guarded([&] { Invoke(std::move(action)); });
}

} // namespace Engine
