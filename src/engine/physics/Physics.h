#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/System.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class BoxCollider;

struct RayHit {
    BoxCollider* collider;
    float distance;
    Vec3 point;
};

/// The running colliders: finds their contacts once a frame, and answers ray queries about them as they stand now.
class Physics : public System {
public:
    Physics() : System(Phase::Contacts) {}

    static std::span<BoxCollider* const> Colliders();
    static std::optional<RayHit> Raycast(const Ray& ray);
    /// Nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray);

private:
    friend class BoxCollider;

    struct Contact {
        BoxCollider* mover;
        BoxCollider* other;

        bool Joins(const BoxCollider* a, const BoxCollider* b) const {
            return (mover == a && other == b) || (mover == b && other == a);
        }
    };

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Step() override;
    void RefreshBoxes();
    void FindChanges();
    static bool AreTouching(const BoxCollider& a, const BoxCollider& b);

    std::vector<BoxCollider*> m_Colliders;
    std::vector<Contact> m_Contacts, m_Entered, m_Exited;
};

} // namespace Engine
