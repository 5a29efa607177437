#pragma once

#include "core/registry/Pool.h"

#include <string_view>

namespace Vorn {

class ScreenUI;

/// Makes the screen known by the name of its class.
void NameScreen(ScreenUI& screen);
/// The screen whose class has that name; null when there is none.
ScreenUI* FindScreen(std::string_view typeName);
/// Throws when there is none.
ScreenUI& RequireScreen(std::string_view typeName);

/// The scene's one screen of type T. Passing it on as a ScreenUI needs only a declaration
/// of T, so screens can open one another without including one another; `->` and `*` need T's header.
template <class T>
class ScreenHandle {
public:
    explicit constexpr ScreenHandle(std::string_view typeName) : m_TypeName(typeName) {}

    operator ScreenUI&() const { return RequireScreen(m_TypeName); }
    /// Null when the scene has none.
    ScreenUI* Find() const { return FindScreen(m_TypeName); }

    T& operator*() const { return Pool::Get<T>(); }
    T* operator->() const { return &Pool::Get<T>(); }

private:
    std::string_view m_TypeName;
};

} // namespace Vorn
