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
    /// The name that it was loaded by; empty for one made in code.
    std::string fileName;

    /// In the editor, writes the asset back to its source file.
    void SetDirtyAndSave();
    void Save() { SetDirtyAndSave(); }
};

} // namespace Vorn
