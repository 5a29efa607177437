#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

namespace Engine {

class Node;
class Routine;
class RoutineHandle;

/// A piece of behaviour on a node. It runs while it is enabled and its node is active in the hierarchy.
///
/// `Awake` comes once, when the node is first active; `OnEnable` and `OnDisable` whenever it starts and stops running;
/// `Start` once, before its first frame; `OnDestroy` only if it ever woke. `GetNode()` is not yet there in a
/// constructor. An override of one of the three update callbacks must not call this class's version.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsRunning() const { return m_IsRunning; }

    /// Removes this component, not its node, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine to its first wait. It ends when the node is switched off, and does not start while it is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override a step is asked once and never again.
    virtual void FixedUpdate() { m_Steps &= ~FIXED_STEP; }
    virtual void Update() { m_Steps &= ~FRAME_STEP; }
    virtual void LateUpdate() { m_Steps &= ~LATE_STEP; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class World;

    static constexpr uint8_t FIXED_STEP = 1, FRAME_STEP = 2, LATE_STEP = 4;

    /// Makes whichever callbacks bring this component in line with its node and its switch.
    void Refresh();

    Node* m_Node = nullptr;
    uint8_t m_Steps = FIXED_STEP | FRAME_STEP | LATE_STEP;
    bool m_IsEnabled = true;
    bool m_IsAwake = false;
    bool m_IsRunning = false;
    bool m_HasStarted = false;
    bool m_IsStepped = false;
    bool m_HasRoutines = false;
    bool m_IsDoomed = false;
    bool m_IsFinished = false;
};

} // namespace Engine
