#pragma once

#include "core/hub/EventParam.h"
#include "engine/base/Action.h"

#include <string_view>

// What a component below the hub can take part in. It implements the subset it needs.
namespace Vorn {

class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    /// Asked before every call; false makes the hub skip this participant.
    virtual bool IsActive() const = 0;
};

class IEventAwake : public virtual IEventBehaviour {
public:
    /// Once, before any start step.
    virtual void BehaviourAwake() = 0;
};

class IEventStart : public virtual IEventBehaviour {
public:
    virtual void BehaviourStart() = 0;
};

class IEventUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

class IEventFixedUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

class IEventLateUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

class IEventPauseApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

class IEventQuitApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourQuitApp() = 0;
};

class IEventListener : public virtual IEventBehaviour {
public:
    /// Hears every raised event, each listener with its own copy of the parameter.
    virtual void OnEventRaise(std::string_view gameEvent, EventParam param) = 0;
};

class IController {
public:
    virtual ~IController() = default;
    /// Adds the controller to Controllers under its own type.
    virtual void LocateController() = 0;
};

class IGroup {
public:
    virtual ~IGroup() = default;
    /// Adds the group, and what it owns, to Pool.
    virtual void LocateGroup() = 0;
};

/// Holds the start of the game back until the player has consented.
class IConsentGate {
public:
    virtual ~IConsentGate() = default;
    /// Called once the controllers and groups are registered. `onConsent` must be called once, and may be at once.
    virtual void AwaitConsent(Action onConsent) = 0;
};

} // namespace Vorn
