#pragma once

#include "core/GameBehaviour.h"

namespace Vorn {

/// Marks the root of the home scenery.
class EnvHomeScreen : public GameBehaviour {};

} // namespace Vorn
