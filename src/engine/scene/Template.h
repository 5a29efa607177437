#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace Engine {

/// A recipe for a subtree: a name, and a function that furnishes a fresh node and returns what the caller wants of
/// it (its main component, or the node itself). The instance is fully wired before any of its callbacks runs.
template <class T = Node>
class Template {
public:
    using Builder = std::function<T&(Node& root)>;

    Template() = default;
    Template(std::string name, Builder build) : m_Name(std::move(name)), m_Build(std::move(build)) {}

    /// A template of a derived class is one of its base too.
    template <class U>
    requires std::is_base_of_v<T, U> Template(const Template<U>& other)
        : m_Name(other.m_Name), m_Build(other.m_Build) {}

    explicit operator bool() const { return static_cast<bool>(m_Build); }
    const std::string& Name() const { return m_Name; }

    /// Leaves the instance switched off, for a caller that has more to set before it wakes.
    T& InstantiateInactive(Node& parent) const { return Build(parent.AddChild(m_Name, false)); }

    T& Instantiate(Node& parent) const {
        Node& root = parent.AddChild(m_Name, false);
        T& instance = Build(root);
        root.SetActive(true);
        return instance;
    }

    /// At a world position, with the template's own rotation.
    T& Instantiate(Node& parent, Vec3 position) const {
        Node& root = parent.AddChild(m_Name, false);
        T& instance = Build(root);
        root.SetPosition(position);
        root.SetActive(true);
        return instance;
    }

private:
    template <class>
    friend class Template;

    T& Build(Node& root) const {
        if (!m_Build)
            ThrowEmptyRef(typeid(Template*));
        return m_Build(root);
    }

    std::string m_Name;
    Builder m_Build;
};

} // namespace Engine
