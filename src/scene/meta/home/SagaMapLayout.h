#pragma once

#include "scene/kit/Element.h"

namespace Vorn {

namespace SagaMap {
class HomeSagaMapScroller;
}

/// The map, behind everything else on a screen.
SagaMap::HomeSagaMapScroller& AddSagaMap(Kit::Element screen);

} // namespace Vorn
