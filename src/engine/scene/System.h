#pragma once

namespace Engine {

/// The steps of one frame, in order. Destruction follows the last.
enum class Phase { Input, Events, Update, Routines, Tweens, Animation, Contacts, LateUpdate, Layout, EndOfFrame };

/// A part of the engine that the running world steps once a frame, from its construction to its destruction. Within a
/// phase, systems run after the components' own callback and in the order in which they were made.
class System {
public:
    explicit System(Phase phase);
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    virtual void Step() = 0;

    const Phase phase;
};

} // namespace Engine
