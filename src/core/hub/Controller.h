#pragma once

#include "core/GameBehaviour.h"

namespace Vorn {

/// The base of a controller T: it registers itself in Controllers, and takes part while its own node is switched on.
template <class T>
class Controller : public GameBehaviour, public IController, public virtual IEventBehaviour {
public:
    void LocateController() override { Controllers::Add(static_cast<T*>(this)); }
    bool IsActive() const override { return GetNode().IsActiveSelf(); }
};

/// The base of a scene group T: it registers itself in Pool.
template <class T>
class Group : public GameBehaviour, public IGroup {
public:
    void LocateGroup() override { Pool::Set(static_cast<T*>(this)); }
};

} // namespace Vorn
