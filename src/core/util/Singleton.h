#pragma once

#include "core/Vorn.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Global.h"
#include "engine/scene/Node.h"

namespace Vorn {

/// The base of a component T of which the scene has one.
template <class T>
class Singleton : public Component {
public:
    /// Finds the T of the scene, or adds one. Null once that T has been destroyed, so that nothing revives it while the
    /// game is quitting.
    static T* Instance() {
        State& state = Global<State>();
        if (state.applicationIsQuitting)
            return nullptr;
        if (!state.instance)
            state.instance = Node::Root().GetInChildren<T>();
        if (!state.instance)
            state.instance = Node::Root().AddChild("(singleton) " + TypeName(typeid(T))).template Add<T>();
        return state.instance;
    }

protected:
    void OnDestroy() override { Global<State>().applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

} // namespace Vorn
