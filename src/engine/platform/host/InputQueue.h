#pragma once

#include "engine/platform/Input.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Holds raw input in order and deals it out to the slices of a frame. A slice takes events up to and including the
/// first press or release, so a tap that fits inside one long frame is still a press followed by a release, each at
/// its own position.
class InputQueue {
public:
    struct Slice {
        Vec2 position{0, 0};
        bool down = false;
        bool held = false;
        bool up = false;
        float wheel = 0;
        std::optional<Key> keyDown;
        std::bitset<static_cast<size_t>(Key::Count)> keysHeld;
        std::string text;
    };

    bool multiTouch = true;

    void Press(Vec2 position, int64_t finger = 0);
    void Move(Vec2 position, int64_t finger = 0);
    void Release(Vec2 position, int64_t finger = 0);
    void Turn(float notches);
    void SetKey(Key key, bool held);
    void Type(std::string_view text);

    void BeginSlice();
    const Slice& Current() const { return m_Slice; }

private:
    enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text };
    struct Event {
        Kind kind;
        Vec2 value{0, 0};
        Key key = Key::Count;
        std::string text{};
    };

    /// True when the event ends the slice's share.
    bool Apply(const Event& event);

    std::vector<Event> m_Events;
    std::optional<int64_t> m_Finger;
    Slice m_Slice;
};

} // namespace Engine
