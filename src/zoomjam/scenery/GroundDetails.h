#pragma once

#include "core/Vorn.h"
#include "engine/scene/Node.h"

namespace Vorn {

class RandomPro;
struct ThemeData;

/// Breaks up the plain ground of a board in z = 0 with light patches and the theme's tufts, pebbles and the like,
/// around the given cell centres. They become one mesh on `parent`.
void StrewGroundDetails(Node& parent, const ThemeData& theme, std::span<const Vec3> places, RandomPro& random);

} // namespace Vorn
