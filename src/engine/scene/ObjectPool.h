#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace Engine {

/// Reuses the instances of one template. An idle instance is switched off and stays where it was, so it dies with its
/// parent like any other node.
template <class T = Node>
class ObjectPool {
public:
    ObjectPool() = default;
    explicit ObjectPool(Template<T> source) : m_Source(std::move(source)) {}

    /// Makes idle instances ahead of their use.
    void Reserve(Node& parent, int count) {
        while (std::ssize(m_Idle) < count)
            m_Idle.push_back(m_Source.InstantiateInactive(parent));
    }

    /// An idle instance or else a new one, switched on as the last child of `parent`.
    T& Spawn(Node& parent) {
        std::erase_if(m_Idle, [](const Ref<T>& idle) { return !idle || NodeOf(*idle).IsDoomed(); });
        if (m_Idle.empty())
            return m_Source.Instantiate(parent);
        T& instance = *m_Idle.back();
        m_Idle.pop_back();
        NodeOf(instance).SetParent(parent, false);
        NodeOf(instance).SetActive(true);
        return instance;
    }

    /// Returning an instance twice changes nothing.
    void Recycle(T& instance) {
        for (const Ref<T>& idle : m_Idle)
            if (idle.Get() == &instance)
                return;
        m_Idle.push_back(instance);
        NodeOf(instance).SetActive(false);
    }

private:
    static Node& NodeOf(Node& node) { return node; }
    static Node& NodeOf(Component& component) { return component.GetNode(); }

    Template<T> m_Source;
    std::vector<Ref<T>> m_Idle;
};

} // namespace Engine
