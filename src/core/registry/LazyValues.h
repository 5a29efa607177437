#pragma once

#include "core/Vorn.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Vorn {

/// Values that an object makes on first request and then keeps, each under a name. Without a name, the value's type is
/// its name. A value that is asked for as another type than it was stored with reads as null.
class LazyValues {
public:
    template <class T, class Create>
    requires std::is_invocable_v<Create> T* SingleCreateIfNotExist(Create create, std::string_view customName = {}) {
        if (!m_Values.contains(NameOf<T>(customName)))
            SetSingleCreateIfNotExist<T>(create(), customName);
        return GetSingleCreate<T>(customName);
    }

    template <class T, class Create>
    requires std::is_invocable_v<Create> T* SingleCreateIfNotExist(std::string_view customName, Create create) {
        return SingleCreateIfNotExist<T>(create, customName);
    }

    template <class T>
    void SetSingleCreateIfNotExist(T value, std::string_view customName = {}) {
        Store(NameOf<T>(customName), std::move(value));
    }

    template <class T>
    T* GetSingleCreate(std::string_view customName = {}) {
        return std::any_cast<T>(Lookup(NameOf<T>(customName)));
    }

    template <class T>
    void SingleClear() {
        SingleClear(NameOf<T>({}));
    }

    void SingleClear(std::string_view customName);
    void SingleClearCreateIfNotExist();

private:
    template <class T>
    static std::string_view NameOf(std::string_view customName) {
        return customName.empty() ? typeid(T).name() : customName;
    }

    std::any* Lookup(std::string_view name);
    void Store(std::string_view name, std::any value);

    std::map<std::string, std::any, std::less<>> m_Values;
};

} // namespace Vorn
