#pragma once

#include "core/registry/LazyValues.h"
#include "engine/scene/Global.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// A component with cached look-ups. A look-up keeps its first answer, even when that was null.
class BaseBehaviour : public Component, public LazyValues {
public:
    /// This node's first component of type T.
    template <class T>
    T* SingleGet() {
        return *m_Found.SingleCreateIfNotExist<Ref<T>>([this] { return GetNode().Get<T>(); });
    }

    /// The first T on this node or below it.
    template <class T>
    T* SingleGetChild(bool includeInactive = false) {
        return *m_FoundBelow.SingleCreateIfNotExist<Ref<T>>(
            [&] { return GetNode().GetInChildren<T>(includeInactive); });
    }

    /// The first T of the scene; one answer serves the whole run.
    template <class T>
    static T* SingleFind() {
        return *Global<FoundInScene>().SingleCreateIfNotExist<Ref<T>>([] { return Node::Root().GetInChildren<T>(); });
    }

    using LazyValues::SingleClear;

    /// Forgets the lazy value of type T and what SingleFind found for it.
    template <class T>
    void SingleClear() {
        LazyValues::SingleClear<T>();
        Global<FoundInScene>().SingleClear<Ref<T>>();
    }

    static void SingleClearFind() { Global<FoundInScene>().SingleClearCreateIfNotExist(); }

private:
    struct FoundInScene : LazyValues {};

    LazyValues m_Found;
    LazyValues m_FoundBelow;
};

} // namespace Vorn
