/*
 * Counts and numbers objects, and lets handles learn of an object's end through a small state on
 * the heap. The last handle deletes that state, so it can outlive the object.
 */
#include "engine/base/Object.h"

#include <utility>

namespace Engine {

Lifetime::Lifetime(const Object* object) {
    if (object)
        *this = object->m_Lifetime;
}

Lifetime::Lifetime(const Lifetime& other) : m_State(other.m_State) {
    if (m_State)
        ++m_State->watchers;
}

Lifetime& Lifetime::operator=(const Lifetime& other) {
    // Swapping with a copy lets the copy's destructor release the old state.
    Lifetime copy(other);
    std::swap(m_State, copy.m_State);
    return *this;
}

Lifetime::~Lifetime() {
    if (m_State && --m_State->watchers == 0)
        delete m_State;
}

namespace {

int s_LiveCount = 0;

} // namespace

int Object::LiveCount() {
    return s_LiveCount;
}

Object::Object() {
    ++s_LiveCount;
    static int lastInstanceId = 0;
    m_InstanceId = ++lastInstanceId;
    m_Lifetime.m_State = new Lifetime::State;
}

Object::~Object() {
    --s_LiveCount;
    Expire();
}

} // namespace Engine
