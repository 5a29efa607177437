#include "engine/canvas/input/TapGuard.h"

#include "engine/canvas/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {

void TapGuard::BeginShow() {
    m_BeganAt = Time::RealNow();
    m_IsShowing = true;
}

void TapGuard::EndShow() {
    if (!std::exchange(m_IsShowing, false))
        return;
    m_EndedAt = Time::RealNow();
}

void TapGuard::Uncover() {
    m_UncoveredAt = Time::RealNow();
}

bool TapGuard::Admits(const Node& node, const Press& press) {
    return Admits(node, press, true);
}

bool TapGuard::AdmitsAsAimed(const Node& node, const Press& press) {
    return Admits(node, press, false);
}

bool TapGuard::Admits(const Node& node, const Press& press, bool mayBeHeeded) {
    bool isForALook = false;
    bool isForAnInsistentFinger = false;
    for (const Node* above = &node; above; above = above->Parent()) {
        const TapGuard* guard = above->Get<TapGuard>();
        if (!guard)
            continue;
        isForALook = isForALook || guard->m_IsForALook;
        isForAnInsistentFinger = isForAnInsistentFinger || guard->m_IsForAnInsistentFinger;
        if (guard->m_IsForAPause && press.time - press.previousTime < PAUSE_SECONDS)
            return false;
        if (!guard->AdmitsHere(press, isForALook, mayBeHeeded && isForAnInsistentFinger && !isForALook))
            return false;
    }
    return true;
}

bool TapGuard::AdmitsPressNow(const Node& node) {
    return Admits(node, EventSystem::PressNow());
}

bool TapGuard::AdmitsHere(const Press& press, bool isForALook, bool mayBeHeeded) const {
    // A run that began before the node could be seen, or just after its show effect, was not aimed at it. Nor is any
    // later press of that run, unless the control is a way on and the finger has gone on long enough to be tapping at
    // it: taking them would play the end of a sequence whose start was dropped, or pay for what was never read.
    // Presses held back after an uncover are the echo of the tap that closed what lay above, so the run goes on
    // without them.
    const double reactionSeconds = isForALook ? LOOK_SECONDS : REACTION_SECONDS;
    const bool isAimed = press.runTime >= std::max(m_BeganAt + SEEN_SECONDS, m_EndedAt + reactionSeconds);
    const bool isHeeded = mayBeHeeded && press.time >= m_EndedAt + HEEDED_SECONDS;
    return press.time >= ReadyTime() && (isAimed || isHeeded);
}

double TapGuard::ReadyTime() const {
    return m_IsShowing ? NEVER : std::max({m_EndedAt, m_BeganAt + SEEN_SECONDS, m_UncoveredAt + SEEN_SECONDS});
}

} // namespace Engine
