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
    Lifetime copy(other);
    std::swap(m_State, copy.m_State);
    return *this;
}

Lifetime::~Lifetime() {
    if (m_State && --m_State->watchers == 0)
        delete m_State;
}

Object::Object() {
    static int lastInstanceId = 0;
    m_InstanceId = ++lastInstanceId;
    m_Lifetime.m_State = new Lifetime::State;
}

Object::~Object() {
    Expire();
}

} // namespace Engine
