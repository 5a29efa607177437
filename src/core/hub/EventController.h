#pragma once

#include "core/hub/EventList.h"
#include "core/hub/Observers.h"
#include "core/hub/Participants.h"
#include "engine/scene/Component.h"
#include "engine/scene/Global.h"

#include <tuple>

namespace Vorn {

/// The hub: the one component that turns the engine's lifecycle into calls on the controllers, and the carrier of the
/// game's two event channels.
///
/// On waking it registers the controllers and groups, waits for consent, and collects its participants for good: the
/// children and grandchildren of the persistent container's parent, then its own. That order is the order of every
/// delivery. It catches nothing, so an exception ends the delivery and reaches whoever began it.
class EventController : public Component {
public:
    /// Reaches every active listener before it returns; a listener may raise in turn. Until the participants are
    /// collected, events are lost.
    static void RaiseEvent(std::string_view gameEvent, const EventParam& param = {});
    /// The same after some seconds of game time.
    static void RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param = {});

    /// Calls the key's observers: first those that take the data, then the others.
    static void Notify(std::string_view eventName, const NotifyData& data = {});

    /// The callback lives as long as its owner, and takes either nothing or `const NotifyData&`.
    template <class Callback>
    static void AddObserver(std::string_view eventName, const Object& owner, Callback callback) {
        Add(eventName, owner, {}, std::move(callback));
    }

    /// A member function of the owner is added at most once.
    template <class Owner, class Method, class Class>
    static void AddObserver(std::string_view eventName, Owner& owner, Method Class::*method) {
        Add(eventName, owner, OperationOf(method), std::bind_front(method, &static_cast<Class&>(owner)));
    }

    template <class Method, class Class>
    static void RemoveObserver(std::string_view eventName, const Object& owner, Method Class::*method) {
        Global<Observers>().Remove(eventName, owner, OperationOf(method));
    }

    /// Removes the owner's lambdas.
    static void RemoveObserver(std::string_view eventName, const Object& owner);
    static void RemoveAllObserver();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    template <class Participant>
    using List = std::vector<std::pair<Ref<Component>, Participant*>>;

    template <class Method>
    static std::string OperationOf(Method method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof method);
    }

    template <class Callback>
    static void Add(std::string_view eventName, const Object& owner, std::string operation, Callback callback) {
        if constexpr (std::is_invocable_v<Callback, const NotifyData&>)
            Global<Observers>().Add(eventName, owner, std::move(operation), true, std::move(callback));
        else
            Global<Observers>().Add(eventName, owner, std::move(operation), false,
                                    [callback](const NotifyData&) mutable { callback(); });
    }

    std::vector<Node*> ControllerNodes() const;
    void Locate();
    void CollectParticipants();

    template <class Participant, class... Parameters, class... Arguments>
    void Dispatch(void (Participant::*step)(Parameters...), const Arguments&... arguments);

    std::tuple<List<IEventListener>, List<IEventAwake>, List<IEventStart>, List<IEventUpdate>, List<IEventFixedUpdate>,
               List<IEventPauseApp>, List<IEventQuitApp>, List<IEventLateUpdate>>
        m_Participants;
};

} // namespace Vorn
