#pragma once

#include "engine/scene/Global.h"
#include "engine/scene/System.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class Node;

/// One run of the game: the scene, its frame loop and every `Global`. There is at most one at a time.
///
/// The scene is built under `Root()` with no callback running; `Begin` then wakes it.
class World {
public:
    /// The longest frame that the scene ever sees.
    static constexpr double MAX_SLICE = 1.0 / 60;
    /// The most that one `Advance` simulates. Beyond it only real time moves on.
    static constexpr double MAX_ADVANCE = 0.5;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static bool Exists();
    static World& Current();

    Node& Root() { return *m_Root; }

    void Begin();

    /// Runs as many frames of at most MAX_SLICE as the time needs, and at least one. `skipped` is real time that
    /// passed before them without frames.
    void Advance(double seconds, double skipped = 0);

    void Pause(bool isPaused);
    void Focus(bool hasFocus);
    void Quit();

    /// Changes whenever a node is added, removed, moved in the tree or switched, or a component starts or stops
    /// running.
    uint64_t StructureVersion() const { return m_StructureVersion; }

private:
    friend class Component;
    friend class Node;
    friend class System;
    friend void* Detail::GlobalAt(int, void* (*)(), void (*)(void*));

    struct GlobalEntry {
        int slot;
        void (*destroy)(void*);
    };

    void RunFrame();
    void RunSystems(Phase phase);
    void StartComponents();
    void CallComponents(int step, void (Component::*callback)());
    void Broadcast(void (*call)(Component&, bool), bool argument);
    void DestroyDoomed();
    void Finish(Node& node);
    void Finish(Component& component);
    void ForgetStopped();

    std::unique_ptr<Node> m_Root;
    std::vector<void*> m_Globals;
    std::vector<GlobalEntry> m_GlobalOrder;
    std::vector<System*> m_Systems;
    std::vector<Component*> m_Unstarted;
    std::vector<Component*> m_Stepped;
    std::vector<Node*> m_DoomedNodes;
    std::vector<Component*> m_DoomedComponents;
    /// A stack of component lists for the tree walks, which can nest; kept so that they do not allocate.
    std::vector<Component*> m_Walk;
    double m_FixedTimeOwed = 0;
    uint64_t m_StructureVersion = 0;
};

} // namespace Engine
