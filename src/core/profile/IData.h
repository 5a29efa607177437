#pragma once

#include "core/registry/GameAccess.h"

namespace Vorn {

/// Marks the game's shared records, and gives them the accessors that components have.
struct IData : GameAccess {};

} // namespace Vorn
