#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle to an `Object`. It reads as null once its target is gone, and `->` or `*` on a null handle throws.
/// `T` need only be declared, except where a handle is made from a pointer or a reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Lifetime(target) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Lifetime.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!m_Lifetime.IsAlive())
            ThrowEmptyRef(typeid(T*));
        return *m_Target;
    }

private:
    T* m_Target = nullptr;
    Lifetime m_Lifetime;
};

} // namespace Engine
