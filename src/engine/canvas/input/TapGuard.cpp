/*
 * Turns the recorded show, end and uncover times into one moment from which a press is taken, and
 * compares the press's start with it. The walk up the parents keeps the latest time that a guard
 * on the way asks for.
 */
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
    if (std::exchange(m_IsShowing, false))
        m_EndedAt = Time::RealNow();
}

void TapGuard::Uncover(double since) {
    m_UncoveredAt = std::min(since, Time::RealNow());
}

bool TapGuard::Admits(const Node& node, const Press& press) {
    return press.time >= ReadyTime(node, press);
}

bool TapGuard::AdmitsPressNow(const Node& node) {
    return Admits(node, EventSystem::PressNow());
}

double TapGuard::ReadyTime(const Node& node, const Press& press) {
    double readyTime = -std::numeric_limits<double>::infinity();
    // What a control asks for applies to the guards of the screens that hold it, which are the ones that show.
    bool isForALook = false;
    for (const Node* above = &node; above; above = above->Parent()) {
        const TapGuard* guard = above->Get<TapGuard>();
        if (!guard)
            continue;
        // Never cleared on the way up, so a request made on a button lengthens the wait of each
        // guard above it too.
        isForALook = isForALook || guard->m_IsForALook;
        readyTime = std::max(readyTime, guard->ReadyTimeHere(isForALook));
        if (guard->m_IsForAPause)
            readyTime = std::max(readyTime, press.boardTime + PAUSE_SECONDS);
    }
    return readyTime;
}

double TapGuard::ReadyTimeHere(bool isForALook) const {
    if (m_IsShowing)
        return std::numeric_limits<double>::infinity();
    // A show begun at 10 and ended at 10.2 opens at 10.4, or at 11.2 for a look. Times never set
    // stay at minus infinity and hold nothing back.
    return std::max({m_EndedAt, m_BeganAt + SEEN_SECONDS, m_UncoveredAt + SEEN_SECONDS,
                     isForALook ? m_EndedAt + LOOK_SECONDS : m_EndedAt});
}

} // namespace Engine
