#pragma once

#include "engine/base/Signal.h"
#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A box on a node, which rays hit and which reports the other triggers that it touches. It pushes nothing.
///
/// Contacts are found once a frame, after the tweens, so a pair is certain to meet as long as a frame moves it by less
/// than the two boxes' joint thickness. Both sides are told, the one that moved first. A collider that is switched off
/// or destroyed drops its contacts without an exit, and none ever touches one on a node above or below its own.
class BoxCollider : public Component {
public:
    /// In the node's own space. A collider that is not a trigger is there for rays and taps alone.
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0), bool isTrigger = true)
        : m_Size(size), m_Center(center), m_IsTrigger(isTrigger) {}

    Vec3 Size() const { return m_Size; }
    Vec3 Center() const { return m_Center; }
    void SetBox(Vec3 size, Vec3 center = Vec3(0));

    OrientedBox WorldBox() const;
    Bounds WorldBounds() const { return WorldBox().Enclosure(); }

    Signal<BoxCollider&> onTriggerEnter;
    Signal<BoxCollider&> onTriggerExit;
    /// A press on this collider, seen through a camera that has `ColliderTaps`.
    Signal<> onTap;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_Size, m_Center;
    bool m_IsTrigger;
    // As of the last search for contacts.
    OrientedBox m_Box;
    Bounds m_Bounds;
    uint32_t m_TransformVersion = 0;
    bool m_IsStale = true;
    bool m_HasMoved = false;
};

} // namespace Engine
