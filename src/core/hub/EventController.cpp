/*
 * Registers the controllers and groups, gathers those that take part, and then forwards engine
 * callbacks and raised events to them through Dispatch. Registration comes first, so an awake step
 * can already look up other controllers. With a consent gate in the scene, gathering waits for the
 * answer, and until then the participant lists are empty and a dispatch reaches nobody.
 * Notifications take a separate path through the global Observers and need no hub.
 */
#include "core/hub/EventController.h"

#include "core/hub/StaticObjectsContainer.h"
#include "core/registry/Controllers.h"
#include "engine/platform/Device.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

#include <stdexcept>

namespace Vorn {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

// The name and the parameter are taken by value because the coroutine outlives the call that
// started it, and a view of the caller's string could dangle by then.
Routine RaiseAfter(float seconds, std::string gameEvent, EventParam param) {
    co_await Wait::Seconds(seconds);
    EventController::RaiseEvent(gameEvent, param);
}

// A participant that is inactive at this moment is left out for good, since the lists are filled
// once. The Ref is stored beside the interface pointer so that Dispatch can test the component
// before it uses the raw pointer.
template <class Participant>
void Collect(const std::vector<Node*>& nodes, std::vector<std::pair<Ref<Component>, Participant*>>& list) {
    for (Node* node : nodes)
        if (Participant* participant = node->Get<Participant>(); participant && participant->IsActive())
            list.emplace_back(dynamic_cast<Component*>(participant), participant);
}

} // namespace

// The type of the member pointer selects the list. The Ref has to be tested before IsActive, which
// already calls through the raw pointer. Activity is asked again for each participant, so one that
// an earlier participant has just switched off is skipped.
template <class Participant, class... Parameters, class... Arguments>
void EventController::Dispatch(void (Participant::*step)(Parameters...), const Arguments&... arguments) {
    for (const auto& [component, participant] : std::get<List<Participant>>(m_Participants))
        if (component && participant->IsActive())
            (participant->*step)(arguments...);
}

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param) {
    if (EventController* hub = Controllers::Get<EventController>())
        hub->Dispatch(&IEventListener::OnEventRaise, gameEvent, param);
}

// The wait runs as a routine of the hub, so without a registered hub the event is dropped at once.
void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param) {
    if (EventController* hub = Controllers::Get<EventController>())
        hub->StartRoutine(RaiseAfter(timeDelay, std::string(gameEvent), param));
}

void EventController::Notify(std::string_view eventName, const NotifyData& data) {
    Global<Observers>().Notify(eventName, data);
}

void EventController::RemoveObserver(std::string_view eventName, const Object& owner) {
    Global<Observers>().Remove(eventName, owner, {});
}

void EventController::RemoveAllObserver() {
    Global<Observers>().RemoveAll();
}

void EventController::Awake() {
    if (Node::Root().GetAllInChildren<EventController>().size() > 1)
        throw std::logic_error("More than 1 EventController on Scene");
    Log::Info("EventController Awake");
    Locate();

    IConsentGate* gate = Node::Root().GetInChildren<IConsentGate>();
    if (!gate)
        return CollectParticipants();
    // The node goes off before the gate is asked, because consent may come at once. In the other
    // order, an immediate answer would switch the node on and this line would then leave it off.
    GetNode().SetActive(false);
    gate->AwaitConsent([hub = Ref(this)] {
        hub->GetNode().SetActive(true);
        hub->CollectParticipants();
    });
}

// Lists each child followed by its own children: with A holding A1 and A2, and then B, the result
// is A, A1, A2, B. Anything deeper is not found, so a controller placed there is neither
// registered nor called.
std::vector<Node*> EventController::ControllerNodes() const {
    std::vector<Node*> nodes;
    const auto addTwoLevels = [&](const Node& parent) {
        for (Node* child : parent.Children()) {
            nodes.push_back(child);
            nodes.insert(nodes.end(), child->Children().begin(), child->Children().end());
        }
    };
    if (const auto* container = Node::Root().GetInChildren<StaticObjectsContainer>())
        addTwoLevels(*container->staticControllersParent);
    addTwoLevels(GetNode());
    return nodes;
}

void EventController::Locate() {
    // The static calls find the hub through Controllers, so it must register itself too.
    // Controllers on nodes that are switched off are passed over, while groups are registered
    // without that check.
    Controllers::Add(this);
    for (Node* node : ControllerNodes())
        if (IController* controller = node->Get<IController>(); controller && node->IsActiveSelf())
            controller->LocateController();
    for (IGroup* group : Node::Root().GetAllInChildren<IGroup>())
        group->LocateGroup();
}

void EventController::CollectParticipants() {
    const std::vector<Node*> nodes = ControllerNodes();
    // Every list is filled before the awake steps run, so an event raised in one of them also
    // reaches listeners whose own awake step is still to come.
    std::apply([&](auto&... lists) { (Collect(nodes, lists), ...); }, m_Participants);
    if (Device::IsEditor())
        Log::SetFilter(LogLevel::Info);
    Device::SetTargetFrameRate(TARGET_FRAME_RATE);
    Dispatch(&IEventAwake::BehaviourAwake);
}

void EventController::Start() {
    Log::Info("EventController Start");
    Dispatch(&IEventStart::BehaviourStart);
}

void EventController::FixedUpdate() {
    Dispatch(&IEventFixedUpdate::BehaviourFixedUpdate, Time::FIXED_DELTA);
}

void EventController::Update() {
    Dispatch(&IEventUpdate::BehaviourUpdate, Time::Delta());
}

void EventController::LateUpdate() {
    Dispatch(&IEventLateUpdate::BehaviourLateUpdate, Time::Delta());
}

void EventController::OnApplicationPause(bool isPaused) {
    Dispatch(&IEventPauseApp::BehaviourPauseApp, isPaused);
}

void EventController::OnApplicationQuit() {
    Dispatch(&IEventQuitApp::BehaviourQuitApp);
}

} // namespace Vorn
