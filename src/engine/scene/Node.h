#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An object of the scene: a place in the tree, a transform and the components that it carries.
///
/// Nothing is freed before the end of a frame, so plain pointers and references are good for the rest of the frame
/// in which they were obtained. Anything kept longer is a `Ref`.
class Node final : public Object {
public:
    ~Node() override;

    /// The running world's root.
    static Node& Root();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string_view tag) { m_Tag = tag; }
    /// The names from below the root down to this node, joined by '/'.
    std::string Path() const;

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Removes this node and all below it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return m_IsDoomed; }

    // The tree.

    Node& AddChild(std::string name, bool isActive = true);
    Node* Parent() const { return m_Parent; }
    /// Makes this the last child of `parent`.
    void SetParent(Node& parent, bool keepWorldPose = true);
    /// Adding, moving or reordering children invalidates the span; destroying them does not.
    std::span<Node* const> Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const { return *m_Children.at(index); }
    /// The first node of that name below this one, depth first, active or not.
    Node* Find(std::string_view name) const;
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Components.

    /// On a node that is active in the hierarchy the component wakes before this returns, so one that needs its
    /// fields set first belongs in a `Template`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    std::span<Component* const> Components() const { return m_Components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (Component* component : m_Components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks at this node, then upwards.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetInParent<T>();
    }

    /// Looks at this node, then depth first at the children that are switched on, or at all of them.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (const Node* child : m_Children)
            if (!found && (includeInactive || child->m_IsActiveSelf))
                found = child->GetInChildren<T>(includeInactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Component*> all;
        CollectComponents(all, includeInactive);
        std::vector<T*> found;
        for (Component* component : all)
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    // The transform. What is not called local is in world space.

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to this node; exact unless a rotated node has a stretched parent.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::RIGHT; }
    Vec3 Up() const { return Rotation() * Axis::UP; }
    Vec3 Forward() const { return Rotation() * Axis::FORWARD; }

    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (m_IsMatrixStale)
            RefreshMatrix();
        return m_WorldMatrix;
    }

    /// Changes whenever the world matrix may have.
    uint32_t TransformVersion() const {
        WorldMatrix();
        return m_TransformVersion;
    }

private:
    friend class World;

    explicit Node(std::string name) : m_Name(std::move(name)) {}

    void Adopt(Component* component);
    std::unique_ptr<Object> Release(Component& component);
    std::unique_ptr<Object> Release(Node& child);
    void CollectComponents(std::vector<Component*>& all, bool includeInactive) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void ExpireTree();
    void InvalidateMatrix();
    void RefreshMatrix() const;

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent = nullptr;
    std::vector<Node*> m_Children;        // owned
    std::vector<Component*> m_Components; // owned
    Vec3 m_LocalPosition{0};
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_WorldMatrix;
    mutable uint32_t m_TransformVersion = 0;
    mutable bool m_IsMatrixStale = true;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDoomed = false;
    bool m_IsFinished = false;
};

} // namespace Engine
