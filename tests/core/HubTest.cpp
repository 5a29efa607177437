/*
 * Checks which controllers the hub calls, in what order and from when on. Probes write their name
 * and the call into one shared list, and Take hands the list over and empties it, so each check
 * sees only what came since the last one. The scene stays inactive until Wake, because the hub
 * picks up the controllers it finds when it starts. Observers are checked apart from this, with
 * probes outside the hub.
 */
#include "core/hub/Controller.h"
#include "core/hub/StaticObjectsContainer.h"
#include "support/EngineTest.h"

namespace Vorn {
namespace {

using Calls = std::vector<std::string>;

// onOuter runs in the middle of an "outer" event, which lets a test raise events or switch
// controllers off while a round is still going.
class Probe : public Controller<Probe>,
              public IEventListener,
              public IEventAwake,
              public IEventStart,
              public IEventUpdate,
              public IEventPauseApp {
public:
    explicit Probe(Calls& calls) : m_Calls(calls) {}

    Action onOuter;

    void BehaviourAwake() override { Note("awake"); }
    void BehaviourStart() override { Note("start"); }
    void BehaviourUpdate(float) override { Note("update"); }
    void BehaviourPauseApp(bool) override { Note("pause"); }
    void OnEventRaise(std::string_view gameEvent, EventParam) override {
        Note(gameEvent);
        if (gameEvent == "outer")
            Invoke(onOuter);
    }

    void Plain() { Note("plain"); }
    // The size goes into the note to tell a call with data, "data1", from one without, "data0".
    void WithData(const NotifyData& data) { Note("data" + std::to_string(data.size())); }

private:
    void Note(std::string_view what) { m_Calls.push_back(GetNode().Name() + ":" + std::string(what)); }

    Calls& m_Calls;
};

// Holds the callback back until the test calls it, so consent comes at a chosen moment.
struct Gate : Component, IConsentGate {
    Action consent;
    void AwaitConsent(Action onConsent) override { consent = onConsent; }
};

class HubTest : public EngineTest {
protected:
    Probe& AddProbe(Node& parent, const char* name, bool isActive = true) {
        return parent.AddChild(name, isActive).Add<Probe>(calls);
    }
    void Wake() { scene.SetActive(true); }
    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
    // Must stay declared before hub, which is built inside it. It starts inactive so that tests
    // can add controllers before anything wakes.
    Node& scene = Root().AddChild("scene", false);
    Node& hub = scene.AddChild("hub").Add<EventController>().GetNode();
};

// The persistent parent's "first" leads each round, and a round ends for all before the next
// begins. "tooDeep" sits on the third level and "late" was inactive when the hub woke, so neither
// is called, even after "late" is switched on. The registry keeps the last controller taken in,
// "grandchild".
TEST_F(HubTest, CallsTwoLevelsOfThePersistentParentAndThenOfItself) {
    Node& persistent = scene.AddChild("persistent");
    persistent.Add<StaticObjectsContainer>().staticControllersParent = persistent;
    Probe& child = AddProbe(hub, "child");
    AddProbe(AddProbe(child.GetNode(), "grandchild").GetNode(), "tooDeep");
    Probe& late = AddProbe(hub, "late", false);
    AddProbe(persistent, "first");
    Wake();
    late.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"first:awake", "child:awake", "grandchild:awake", "first:start", "child:start",
                             "grandchild:start", "first:update", "child:update", "grandchild:update"}));
    EXPECT_EQ(Controllers::Get<Probe>()->GetNode().Name(), "grandchild");
}

// The inner event reaches a, b and c before b hears the outer one. By then c is inactive, so the
// rest of the outer round passes it by.
TEST_F(HubTest, AnInnerEventEndsBeforeTheOuterGoesOn) {
    Probe& a = AddProbe(hub, "a");
    AddProbe(hub, "b");
    Probe& c = AddProbe(hub, "c");
    a.onOuter = [&] {
        EventController::RaiseEvent("inner");
        c.SetActive(false);
    };
    EventController::RaiseEvent("lost");
    Wake();
    // Throws away the notes of the start, which would otherwise stand in front of the events.
    Take();
    EventController::RaiseEvent("outer");
    EXPECT_EQ(Take(), (Calls{"a:outer", "a:inner", "b:inner", "c:inner", "b:outer"}));
}

// The early event and the pause are dropped and not held back: after consent the list has just
// awake, start and update.
TEST_F(HubTest, NothingReachesAControllerBeforeConsent) {
    AddProbe(hub, "a");
    Gate& gate = scene.AddChild("gate").Add<Gate>();
    Wake();
    Step();
    EventController::RaiseEvent("early");
    World::Current().Pause(true);
    EXPECT_EQ(Take(), Calls{});
    gate.consent();
    Step();
    EXPECT_EQ(Take(), (Calls{"a:awake", "a:start", "a:update"}));
}

// The start ends in a logged error, which the fixture is told to expect. Not even the first hub's
// controller is woken.
TEST_F(HubTest, ASecondHubStopsTheStart) {
    expectsExceptions = true;
    AddProbe(hub, "a");
    scene.AddChild("second").Add<EventController>();
    Wake();
    Step();
    EXPECT_TRUE(Logged("More than 1 EventController on Scene"));
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(HubTest, ADelayedEventWaitsItsTime) {
    AddProbe(hub, "a");
    Wake();
    EventController::RaiseEventDelay(1, "later");
    RunFor(0.9);
    // Updates fill the list as well, so only the event's own notes are counted. Take empties the
    // list, and the second count covers the last 0.2 s.
    EXPECT_EQ(std::ranges::count(Take(), "a:later"), 0);
    RunFor(0.2);
    EXPECT_EQ(std::ranges::count(Take(), "a:later"), 1);
}

// The second Plain is a duplicate and is ignored. WithData runs first although it was added last,
// and it is also called when no data is sent. Removing one method leaves the owner's other one in
// place.
TEST_F(HubTest, ObserversHearOnceDataFirstAndDieWithTheirOwner) {
    Probe& a = AddProbe(Root(), "a");
    EventController::AddObserver("key", a, &Probe::Plain);
    EventController::AddObserver("key", a, &Probe::Plain);
    EventController::AddObserver("key", a, &Probe::WithData);
    EventController::Notify("key", {true});
    EXPECT_EQ(Take(), (Calls{"a:data1", "a:plain"}));

    EventController::RemoveObserver("key", a, &Probe::Plain);
    EventController::Notify("key");
    EXPECT_EQ(Take(), Calls{"a:data0"});

    a.GetNode().Destroy();
    // The frame lets the destruction finish before the next notification.
    Step();
    EventController::Notify("key");
    EXPECT_EQ(Take(), Calls{});
}

// The lambda comes first in line. It removes an observer whose turn is still to come, which is
// then skipped, and adds one that has to wait for the next notification. In that second round it
// adds the same observer again, which is ignored, so a single note appears.
TEST_F(HubTest, ObserversMayChangeDuringANotification) {
    Probe& removed = AddProbe(Root(), "removed");
    Probe& added = AddProbe(Root(), "added");
    EventController::AddObserver("key", owner, [&] {
        EventController::RemoveObserver("key", removed, &Probe::Plain);
        EventController::AddObserver("key", added, &Probe::Plain);
    });
    EventController::AddObserver("key", removed, &Probe::Plain);
    EventController::Notify("key");
    EXPECT_EQ(Take(), Calls{});
    EventController::Notify("key");
    EXPECT_EQ(Take(), Calls{"added:plain"});
}

} // namespace
} // namespace Vorn
