#pragma once

#include "scene/kit/Element.h"

namespace Vorn {

/// The offer of free gems, for a panel's column. What is claimed flies to `gemCounter`.
void AddFreeGems(const Kit::Element& panel, const Kit::Element& gemCounter);

} // namespace Vorn
