#pragma once

#include "core/Vorn.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Global.h"

namespace Vorn {

/// The registry from a controller type to its one instance. It never creates anything.
class Controllers {
public:
    Controllers() = delete;

    /// Replaces any earlier entry, even by null, which is logged.
    template <class T>
    static void Add(T* controller) {
        if (!controller)
            Log::Error("add null controller");
        Global<Entry<T>>().controller = controller;
    }

    /// Null when there is none.
    template <class T>
    static T* Get() {
        return Global<Entry<T>>().controller;
    }

    /// Throws when there is none.
    template <class T>
    static T& Require() {
        return *Global<Entry<T>>().controller;
    }

private:
    template <class T>
    struct Entry {
        Ref<T> controller;
    };
};

} // namespace Vorn
