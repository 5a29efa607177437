#pragma once

#include "core/profile/Game.h"
#include "core/profile/PlayerSecret.h"
#include "core/registry/GameAccess.h"
#include "core/registry/LazyValues.h"

namespace Vorn {

/// The base of the configuration assets: records that are read once from assets/config, with the shared objects at
/// hand.
class BaseConfig : public GameAccess, public LazyValues {
public:
    /// Assets are edited as files, so the running game has nothing to write back.
    void SetDirtyAndSave() {}
    void Save() { SetDirtyAndSave(); }
};

} // namespace Vorn
