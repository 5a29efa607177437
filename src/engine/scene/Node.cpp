/*
 * Maintains the scene tree: ownership of children and components, their order, and which nodes are
 * active. Changes to links or switches end in RefreshActivity, which recomputes the flags of the
 * subtree and then lets the affected components run their callbacks. Destroy only queues a node on
 * the World, and Release hands ownership to the caller.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Node::~Node() {
    for (; !m_Children.empty(); m_Children.pop_back())
        delete m_Children.back();
    for (; !m_Components.empty(); m_Components.pop_back())
        delete m_Components.back();
}

Node& Node::Root() {
    return World::Current().Root();
}

std::string Node::Path() const {
    return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

void Node::SetActive(bool isActive) {
    if (std::exchange(m_IsActiveSelf, isActive) != isActive)
        RefreshActivity();
}

void Node::Destroy() {
    // The root has no parent and so cannot be destroyed this way. The flag keeps a node from being
    // queued twice.
    if (m_Parent && !std::exchange(m_IsDoomed, true))
        World::Current().m_DoomedNodes.push_back(this);
}

void Node::DestroyChildren() {
    for (Node* child : m_Children)
        child->Destroy();
}

Node& Node::AddChild(std::string name, bool isActive) {
    Node& child = *m_Children.emplace_back(new Node(std::move(name)));
    // Parent and switch must be set before RefreshActivity, which derives the child's state from
    // both.
    child.m_Parent = this;
    child.m_IsActiveSelf = isActive;
    child.RefreshActivity();
    return child;
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
    // Checked before anything changes, so a throw leaves the tree as it was. It also stops the
    // root from being moved.
    if (parent.IsUnder(*this))
        throw std::logic_error("Cannot move " + Path() + " under itself");
    // Read before the links change, since all three are computed through the old parent.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    std::erase(m_Parent->m_Children, this);
    parent.m_Children.push_back(this);
    m_Parent = &parent;
    // Needed even if the local values end up the same, because the setters below skip an unchanged
    // value while the new parent still moves the node.
    InvalidateMatrix();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent.Scale();
        // A world scale of 6 under a parent of scale 2 becomes a local 3. If the parent is flat on
        // any axis, the old local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            SetLocalScale(scale / parentScale);
    }
    RefreshActivity();
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : m_Children)
        if (Node* found = child->m_Name == name ? child : child->Find(name))
            return found;
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
    if (!m_Parent)
        return 0;
    return static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The count is taken after the erase: with three siblings it is 2, so an index of 3 from
    // SetAsLastSibling is clamped to the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), this);
    ++World::Current().m_StructureVersion;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(m_Parent ? m_Parent->ChildCount() : 0);
}

void Node::Adopt(Component* component) {
    m_Components.push_back(component);
    component->m_Node = this;
    component->Refresh();
}

std::unique_ptr<Object> Node::Release(Component& component) {
    std::erase(m_Components, &component);
    return std::unique_ptr<Object>(&component);
}

std::unique_ptr<Object> Node::Release(Node& child) {
    std::erase(m_Children, &child);
    child.m_Parent = nullptr;
    return std::unique_ptr<Object>(&child);
}

void Node::CollectComponents(std::vector<Component*>& all, bool includeInactive) const {
    // This node's own switch is not tested, only those of the nodes below it.
    all.insert(all.end(), m_Components.begin(), m_Components.end());
    for (const Node* child : m_Children)
        if (includeInactive || child->m_IsActiveSelf)
            child->CollectComponents(all, includeInactive);
}

void Node::RefreshActivity() {
    // The whole subtree is switched before the first callback, which is then free to change the tree.
    World& world = World::Current();
    ++world.m_StructureVersion;
    auto& affected = world.m_Walk;
    // The buffer is shared by nested calls. One made from a callback appends after this call's
    // entries and cuts back to its own start. The loop uses an index because such an append may
    // reallocate the vector.
    const size_t first = affected.size();
    SpreadActivity(affected);
    for (size_t i = first, end = affected.size(); i < end; ++i)
        affected[i]->Refresh();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = m_IsActiveSelf && !m_IsFinished && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    // Nodes below depend on this one only through this flag, so if it is unchanged the walk can
    // stop here.
    if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive)
        return;
    affected.insert(affected.end(), m_Components.begin(), m_Components.end());
    for (Node* child : m_Children)
        child->SpreadActivity(affected);
}

void Node::ExpireTree() {
    Expire();
    for (Component* component : m_Components)
        component->Expire();
    for (Node* child : m_Children)
        child->ExpireTree();
}

} // namespace Engine
