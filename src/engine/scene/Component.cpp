/*
 * Keeps a component's callbacks in step with its switch and its node: changes end in Refresh,
 * which compares the wanted state with the stored one and queues work on the World.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    Refresh();
}

void Component::DestroyComponent() {
    if (!std::exchange(m_IsDoomed, true))
        World::Current().m_DoomedComponents.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Node->IsActiveInHierarchy())
        return {};
    m_HasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false))
        Routines::StopAll(*this);
}

void Component::Refresh() {
    // Asked again after each callback, which may have switched the node.
    const auto isLive = [this] { return m_Node->IsActiveInHierarchy() && !m_IsFinished; };
    // The flag is set before the callback, so a Refresh from inside Awake does not wake it twice.
    if (isLive() && !std::exchange(m_IsAwake, true))
        Guarded([this] { Awake(); });
    if (!isLive())
        StopAllRoutines();

    const bool shouldRun = isLive() && m_IsEnabled;
    // Stored before the callbacks for the same reason; an unchanged state ends here.
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun)
        return;
    World& world = World::Current();
    ++world.m_StructureVersion;
    if (!shouldRun)
        return Guarded([this] { OnDisable(); });
    if (!m_HasStarted)
        world.m_Unstarted.push_back(this);
    // Queued once, however often it is switched off and on.
    if (m_Steps != 0 && !std::exchange(m_IsStepped, true))
        world.m_Stepped.push_back(this);
    Guarded([this] { OnEnable(); });
}

} // namespace Engine
