#pragma once

#include "core/Vorn.h"

#include <any>

namespace Vorn {

/// What travels with a raised event. Most events leave every slot empty; EventList says what the others hold.
struct EventParam {
    std::any sender = {};
    std::any p0 = {};
    std::any p1 = {};
    std::any p2 = {};
    std::any p3 = {};
    std::any p4 = {};
};

} // namespace Vorn
