/*
 * Keeps two global tables keyed by type, one of registered objects and one of factories. The
 * header's templates supply the type and cast the untyped pointers back, so an entry must hold the
 * address of exactly the type it is filed under. Scene objects are stored without ownership,
 * beside a Lifetime that tells when they are gone.
 */
#include "core/registry/Pool.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Global.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Vorn {
namespace {

struct PoolTables {
    struct Entry {
        std::shared_ptr<void> target;
        bool isWatched = false;
        Lifetime lifetime;
    };

    std::unordered_map<std::type_index, Entry> objects;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> factories;
};

} // namespace

void Pool::Set(const std::type_info& type, Object* sceneObject) {
    if (sceneObject && typeid(*sceneObject) != type)
        throw std::logic_error(fmt::format("A {} is not a {}", TypeName(typeid(*sceneObject)), TypeName(type)));
    // The dynamic_cast to void* gives the start of the complete object, which is the address Find
    // casts back from; a base pointer may lie elsewhere in it.
    Store(type, Unowned(dynamic_cast<void*>(sceneObject)), sceneObject);
}

void Pool::ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
}

void Pool::ClearAllSingle() {
    Global<PoolTables>().objects.clear();
}

void Pool::ClearAllCreate() {
    Global<PoolTables>().factories.clear();
}

std::shared_ptr<void> Pool::Lookup(const std::type_info& type) {
    const auto& objects = Global<PoolTables>().objects;
    const auto found = objects.find(type);
    // A destroyed scene object reads as missing, though its entry stays until it is replaced or
    // cleared.
    if (found == objects.end() || (found->second.isWatched && !found->second.lifetime.IsAlive()))
        return nullptr;
    return found->second.target;
}

void Pool::Store(const std::type_info& type, std::shared_ptr<void> target, const Object* watched) {
    if (!target)
        return Log::Error("Cannot set null object to Pool");
    Global<PoolTables>().objects[type] = {std::move(target), watched != nullptr, Lifetime(watched)};
}

Pool::Factory& Pool::FactoryOf(const std::type_info& type) {
    return Global<PoolTables>().factories[type];
}

void Pool::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(fmt::format("{} is not registered in Pool", TypeName(type)));
}

} // namespace Vorn
