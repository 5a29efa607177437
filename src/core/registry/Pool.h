#pragma once

#include "core/Vorn.h"
#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Vorn {

class BaseConfig;

/// The registry from a type to its one object: scene groups, screens, the root configuration and the shared records.
/// It shares the ownership of records and only watches scene objects.
class Pool {
public:
    Pool() = delete;

    /// A plain record that is missing is made with its defaults and registered. A missing scene object or configuration
    /// throws: a bare default would hide a wrong start order.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>())
            return *found;
        if constexpr (std::is_base_of_v<Object, T> || std::is_base_of_v<BaseConfig, T>)
            ThrowMissing(typeid(T));
        else
            return *Share<T>();
    }

    /// Null when nothing is registered.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Lookup(typeid(T)).get());
    }

    /// As Get, for a holder that keeps a record even after it has been replaced here.
    template <class T>
    static std::shared_ptr<T> Share() {
        if (!Find<T>())
            Set(std::make_shared<T>());
        return std::static_pointer_cast<T>(Lookup(typeid(T)));
    }

    /// Each form replaces any earlier entry. Null is logged and changes nothing.
    template <class T>
    static void Set(std::shared_ptr<T> record) {
        Store(typeid(T), std::move(record), nullptr);
    }

    template <class T>
    static void Set(T* sceneObject) {
        Store(typeid(T), Unowned(sceneObject), sceneObject);
    }

    /// Registers a scene object under its own concrete type, which `type` must be: Pool::Set(typeid(*this), this).
    static void Set(const std::type_info& type, Object* sceneObject);

    template <class T>
    static void SetCreate(std::function<std::shared_ptr<T>()> create) {
        FactoryOf(typeid(T)) = std::move(create);
    }

    /// A new, unregistered T from the type's factory or else its constructor.
    template <class T>
    static std::shared_ptr<T> GetCreate() {
        const Factory create = FactoryOf(typeid(T));
        return create ? std::static_pointer_cast<T>(create()) : std::make_shared<T>();
    }

    static void ClearAll();
    static void ClearAllSingle();
    static void ClearAllCreate();

private:
    using Factory = std::function<std::shared_ptr<void>()>;

    static std::shared_ptr<void> Unowned(void* target) { return {std::shared_ptr<void>(), target}; }
    static std::shared_ptr<void> Lookup(const std::type_info& type);
    static void Store(const std::type_info& type, std::shared_ptr<void> target, const Object* watched);
    static Factory& FactoryOf(const std::type_info& type);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

} // namespace Vorn
