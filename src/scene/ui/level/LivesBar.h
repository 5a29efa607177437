#pragma once

#include "scene/kit/Kit.h"

namespace Vorn {

/// A counter of 270 x 76: the lives to play on a heart, and the time to the next one. As a button it opens the popup
/// that sells more.
Kit::Element LivesBar(Kit::Element parent, Kit::Element::Name name, bool isButton = true);

} // namespace Vorn
