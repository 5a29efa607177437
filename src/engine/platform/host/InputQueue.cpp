/*
 * Records input as a list of events and replays it slice by slice. Press, Move and Release first
 * decide whether a finger counts, using m_Finger; BeginSlice then feeds events to Apply until one
 * ends the slice.
 */
#include "engine/platform/host/InputQueue.h"

namespace Engine {

void InputQueue::Press(Vec2 position, int64_t finger) {
    // With multiTouch a new finger takes over, and the earlier one's moves and release are
    // ignored.
    if (m_Finger && !multiTouch)
        return;
    m_Finger = finger;
    m_Events.push_back({Kind::Press, position});
}

void InputQueue::Move(Vec2 position, int64_t finger) {
    // With no finger down any move passes, so a hovering mouse still sets the position.
    if (m_Finger.value_or(finger) == finger)
        m_Events.push_back({Kind::Move, position});
}

void InputQueue::Release(Vec2 position, int64_t finger) {
    if (m_Finger == finger) {
        m_Finger.reset();
        m_Events.push_back({Kind::Release, position});
    }
}

void InputQueue::Turn(float notches) {
    m_Events.push_back({Kind::Wheel, {0, notches}});
}

void InputQueue::SetKey(Key key, bool held) {
    m_Events.push_back({.kind = held ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void InputQueue::Type(std::string_view text) {
    m_Events.push_back({.kind = Kind::Text, .text = std::string(text)});
}

void InputQueue::BeginSlice() {
    // Position, held and keysHeld carry over, as they describe a state and not a change.
    m_Slice.down = m_Slice.up = false;
    m_Slice.wheel = 0;
    m_Slice.keyDown.reset();
    m_Slice.text.clear();

    auto next = m_Events.begin();
    // The event that fills the slice is consumed too, because next advances before the test.
    for (bool full = false; !full && next != m_Events.end(); ++next)
        full = Apply(*next);
    m_Events.erase(m_Events.begin(), next);
}

bool InputQueue::Apply(const Event& event) {
    switch (event.kind) {
    case Kind::Move: m_Slice.position = event.value; return false;
    case Kind::Wheel: m_Slice.wheel += event.value.y; return false;
    case Kind::Text: m_Slice.text += event.text; return false;
    case Kind::Press:
    case Kind::Release:
        m_Slice.position = event.value;
        m_Slice.down = m_Slice.held = event.kind == Kind::Press;
        m_Slice.up = !m_Slice.down;
        break;
    // Key changes end a slice as well, so a quick key-down and key-up fall into two.
    case Kind::KeyDown: m_Slice.keyDown = event.key; [[fallthrough]];
    case Kind::KeyUp: m_Slice.keysHeld[static_cast<size_t>(event.key)] = event.kind == Kind::KeyDown; break;
    }
    return true;
}

} // namespace Engine
