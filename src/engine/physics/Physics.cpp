/*
 * Keeps the list of colliders, finds which triggers began or ceased to overlap, and signals both
 * sides. Step first refreshes the cached boxes of triggers that moved, then compares them with the
 * remembered contacts, and sends signals only once both change lists are complete, exits before
 * entries. Ray queries bypass that cache and ask each collider for its world box at the time of
 * the call.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Global.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {
namespace {

void Report(Signal<BoxCollider&> BoxCollider::*signal, BoxCollider& first, BoxCollider& second) {
    // An earlier contact of this frame may have switched either off.
    if (!first.IsRunning() || !second.IsRunning())
        return;
    Guarded([&] { (first.*signal)(second); });
    // Handlers of the first signal may have switched the second collider off, so its state is read
    // again.
    if (second.IsRunning())
        Guarded([&] { (second.*signal)(first); });
}

} // namespace

std::span<BoxCollider* const> Physics::Colliders() {
    return Global<Physics>().m_Colliders;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray) {
    const std::vector<RayHit> hits = RaycastAll(ray);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray) {
    std::vector<RayHit> hits;
    for (BoxCollider* collider : Colliders())
        if (const auto distance = collider->WorldBox().Intersect(ray))
            hits.push_back({collider, *distance, ray.At(*distance)});
    // Stable, so colliders hit at the same distance keep the order in which they were added.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::Add(BoxCollider& collider) {
    m_Colliders.push_back(&collider);
}

// Its contacts are dropped without an exit signal, so later steps do not compare a collider that
// has left the list.
void Physics::Remove(BoxCollider& collider) {
    std::erase(m_Colliders, &collider);
    std::erase_if(m_Contacts,
                  [&](Contact contact) { return contact.mover == &collider || contact.other == &collider; });
}

void Physics::Step() {
    RefreshBoxes();
    FindChanges();
    for (Contact contact : m_Exited)
        Report(&BoxCollider::onTriggerExit, *contact.mover, *contact.other);
    for (Contact contact : m_Entered)
        Report(&BoxCollider::onTriggerEnter, *contact.mover, *contact.other);
}

void Physics::RefreshBoxes() {
    for (BoxCollider* collider : m_Colliders) {
        const uint32_t version = collider->GetNode().TransformVersion();
        const bool hasChanged = std::exchange(collider->m_TransformVersion, version) != version;
        // The stale flag is read first and the trigger test comes last, so the flag is cleared
        // whatever the other two say.
        collider->m_HasMoved = (std::exchange(collider->m_IsStale, false) || hasChanged) && collider->m_IsTrigger;
        if (collider->m_HasMoved) {
            collider->m_Box = collider->WorldBox();
            collider->m_Bounds = collider->m_Box.Enclosure();
        }
    }
}

void Physics::FindChanges() {
    m_Exited.clear();
    std::erase_if(m_Contacts, [&](Contact contact) {
        // A pair in which neither side moved keeps its contact without being tested again.
        if ((!contact.mover->m_HasMoved && !contact.other->m_HasMoved) || AreTouching(*contact.mover, *contact.other))
            return false;
        m_Exited.push_back(contact);
        return true;
    });

    m_Entered.clear();
    for (BoxCollider* mover : m_Colliders) {
        if (!mover->m_HasMoved)
            continue;
        for (BoxCollider* other : m_Colliders) {
            // When both have moved, the pair comes up twice, as (A, B) and (B, A). The first pass
            // records it in m_Contacts, and Joins, which ignores order, then rejects the second.
            if (!other->m_IsTrigger || !AreTouching(*mover, *other) ||
                std::ranges::any_of(m_Contacts, [&](Contact contact) { return contact.Joins(mover, other); }))
                continue;
            m_Contacts.push_back({mover, other});
            m_Entered.push_back({mover, other});
        }
    }
}

// Compares the cheap axis-aligned bounds before the exact boxes. Bounds that meet at the same
// coordinate are not yet apart. Colliders whose nodes lie one under the other do not count as
// touching.
bool Physics::AreTouching(const BoxCollider& a, const BoxCollider& b) {
    for (int axis = 0; axis < 3; ++axis)
        if (a.m_Bounds.max[axis] < b.m_Bounds.min[axis] || b.m_Bounds.max[axis] < a.m_Bounds.min[axis])
            return false;
    return !a.GetNode().IsUnder(b.GetNode()) && !b.GetNode().IsUnder(a.GetNode()) && a.m_Box.Overlaps(b.m_Box);
}

} // namespace Engine
