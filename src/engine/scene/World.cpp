/*
 * Runs the frame loop over the scene tree, the systems and the per-world globals, which find their
 * world through `current`. `Advance` cuts the elapsed time into slices, and for each one sets the
 * clocks and calls `RunFrame`, which steps components and systems in a fixed order and then
 * destroys what was doomed. Callbacks may add to the lists while these are walked, so the loops go
 * by index and entries are taken out at set points.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

World* current = nullptr;

} // namespace

int Detail::NewGlobalSlot() {
    static int count = 0;
    return count++;
}

// Creates a global on first use. `create` may ask for other globals and so resize `m_Globals`,
// which is why the slot is looked up again afterwards. Those others also enter `m_GlobalOrder`
// first, and thus outlive this one.
void* Detail::GlobalAt(int slot, void* (*create)(), void (*destroy)(void*)) {
    World& world = World::Current();
    if (slot >= std::ssize(world.m_Globals))
        world.m_Globals.resize(slot + 1);
    if (!world.m_Globals[slot]) {
        void* global = create();
        world.m_Globals[slot] = global;
        world.m_GlobalOrder.push_back({slot, destroy});
    }
    return world.m_Globals[slot];
}

System::System(Phase phase) : phase(phase) {
    World::Current().m_Systems.push_back(this);
}

System::~System() {
    // Nulled rather than erased, because `RunSystems` may be walking the list by index at this
    // moment.
    if (World::Exists())
        std::ranges::replace(World::Current().m_Systems, this, nullptr);
}

World::World() {
    if (current)
        throw std::logic_error("A world is already running");
    current = this;
    m_Root.reset(new Node("Scene"));
    m_Root->m_IsActiveSelf = false;
}

// The tree goes first, while its `OnDestroy` callbacks can still reach the globals. These follow
// in reverse order of creation, each popped before it is destroyed, so that one created meanwhile
// gets its turn too. `current` is cleared last, since destructors look the world up through it.
World::~World() {
    Finish(*m_Root);
    m_Root->ExpireTree();
    m_Root.reset();
    while (!m_GlobalOrder.empty()) {
        const GlobalEntry entry = m_GlobalOrder.back();
        m_GlobalOrder.pop_back();
        entry.destroy(m_Globals[entry.slot]);
        m_Globals[entry.slot] = nullptr;
    }
    Log::SetFilter(LogLevel::Warning);
    current = nullptr;
}

bool World::Exists() {
    return current != nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("No world is running");
    return *current;
}

void World::Begin() {
    m_Root->SetActive(true);
}

void World::Advance(double seconds, double skipped) {
    const double simulated = std::clamp(seconds, 0.0, MAX_ADVANCE);
    // The tolerance keeps a frame that is a rounding error too long in one piece.
    const int slices = std::max(1, static_cast<int>(std::ceil(simulated / MAX_SLICE - 0.001)));
    for (int i = 0; i < slices; ++i) {
        // The first slice carries all the real time that is not simulated. `Advance(0.7)`
        // simulates 0.5 in 30 slices, and the first adds the other 0.2 to the real clocks.
        Time::BeginFrame(simulated / slices, i == 0 ? skipped + std::max(seconds - simulated, 0.0) : 0,
                         i == 0 ? seconds : 0);
        RunFrame();
    }
}

void World::Pause(bool isPaused) {
    Broadcast([](Component& component, bool flag) { component.OnApplicationPause(flag); }, isPaused);
}

void World::Focus(bool hasFocus) {
    Broadcast([](Component& component, bool flag) { component.OnApplicationFocus(flag); }, hasFocus);
}

void World::Quit() {
    Broadcast([](Component& component, bool) { component.OnApplicationQuit(); }, true);
}

void World::RunFrame() {
    StartComponents();
    RunSystems(Phase::Input);
    RunSystems(Phase::Events);
    // What is left over carries to the next frame. At 1/60 a frame, the first owes 0.0167 and
    // takes no step; the second owes 0.0333, takes one and keeps 0.0133.
    for (m_FixedTimeOwed += Time::Delta(); m_FixedTimeOwed >= Time::FIXED_DELTA; m_FixedTimeOwed -= Time::FIXED_DELTA)
        CallComponents(Component::FIXED_STEP, &Component::FixedUpdate);
    CallComponents(Component::FRAME_STEP, &Component::Update);
    for (Phase phase : {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Animation, Phase::Contacts})
        RunSystems(phase);
    CallComponents(Component::LATE_STEP, &Component::LateUpdate);
    RunSystems(Phase::LateUpdate);
    // Starts what the late callbacks set running, so that it is ready before the layout.
    StartComponents();
    RunSystems(Phase::Layout);
    RunSystems(Phase::EndOfFrame);
    DestroyDoomed();
}

void World::RunSystems(Phase phase) {
    // The size is read afresh each time, so a system made during a step still gets its turn if it
    // has this phase.
    for (size_t i = 0; i < m_Systems.size(); ++i)
        if (System* system = m_Systems[i]; system && system->phase == phase)
            Guarded([&] { system->Step(); });
}

void World::StartComponents() {
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component& component = *m_Unstarted[i];
        // The flag is set before the call, so `Start` runs once even if it throws or the component
        // is listed twice. One that has stopped running is passed over.
        if (component.m_IsRunning && !std::exchange(component.m_HasStarted, true))
            Guarded([&] { component.Start(); });
    }
    m_Unstarted.clear();
}

// Starting comes first, so no component is stepped before its `Start`. One that joins during the
// walk fails the `m_HasStarted` test and waits for a later call.
void World::CallComponents(int step, void (Component::*callback)()) {
    StartComponents();
    for (size_t i = 0; i < m_Stepped.size(); ++i) {
        Component& component = *m_Stepped[i];
        if (component.m_IsRunning && component.m_HasStarted && (component.m_Steps & step))
            Guarded([&] { (component.*callback)(); });
    }
}

void World::Broadcast(void (*call)(Component&, bool), bool argument) {
    // Checked just before each call, as an earlier callback may have stopped this component.
    for (Component* component : m_Root->GetAllInChildren<Component>())
        if (component->m_IsRunning)
            Guarded([&] { call(*component, argument); });
}

// An `OnDestroy` may doom further objects, so the first loop goes on until it has caught up with
// both lists.
void World::DestroyDoomed() {
    // All the callbacks run before anything is freed, so none of them can meet a half-destroyed tree.
    for (size_t nodes = 0, components = 0; nodes < m_DoomedNodes.size() || components < m_DoomedComponents.size();) {
        if (nodes < m_DoomedNodes.size())
            Finish(*m_DoomedNodes[nodes++]);
        else
            Finish(*m_DoomedComponents[components++]);
    }

    // Holds the released objects until the function returns. `ForgetStopped` still reads the
    // components, and a doomed node inside another one still needs its parent.
    std::vector<std::unique_ptr<Object>> garbage;
    for (Component* component : m_DoomedComponents) {
        component->Expire();
        garbage.push_back(component->GetNode().Release(*component));
    }
    for (Node* node : m_DoomedNodes) {
        node->ExpireTree();
        garbage.push_back(node->m_Parent->Release(*node));
    }
    m_DoomedComponents.clear();
    m_DoomedNodes.clear();
    ForgetStopped();
}

void World::Finish(Node& node) {
    node.m_IsFinished = true;
    node.RefreshActivity();
    for (Component* component : node.GetAllInChildren<Component>(true))
        Finish(*component);
}

void World::Finish(Component& component) {
    // A component can be doomed both by itself and with its node; the second call does nothing.
    if (std::exchange(component.m_IsFinished, true))
        return;
    component.Refresh();
    // A component that never woke gets no `OnDestroy`.
    if (component.m_IsAwake)
        Guarded([&] { component.OnDestroy(); });
}

void World::ForgetStopped() {
    std::erase_if(m_Unstarted, [](const Component* component) { return !component->m_IsRunning; });
    // The test also updates `m_IsStepped`, which must be true for exactly the components that stay
    // in the list.
    std::erase_if(m_Stepped, [](Component* component) {
        component->m_IsStepped = component->m_IsRunning && component->m_Steps != 0;
        return !component->m_IsStepped;
    });
}

} // namespace Engine
