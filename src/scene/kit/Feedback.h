#pragma once

#include "engine/base/Signal.h"
#include "scene/kit/Style.h"

namespace Vorn::Kit {

/// Where the game listens to give the kit's controls their sound and vibration; `Global<Kit::Feedback>()`.
struct Feedback {
    /// Never heard for a silent control.
    Signal<Click> onClick;
};

} // namespace Vorn::Kit
