#pragma once

#include "core/Vorn.h"
#include "engine/base/Math.h"

#include <span>
#include <vector>

// Convex outlines in a plane: what a model hides from the camera, on the ground or on the screen.

namespace Vorn::Zoomjam {

/// The corners of the smallest convex polygon that holds all the points, counter-clockwise. Points on its edges are
/// left out, so points that lie on one line give its two ends.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// How deep two convex polygons reach into each other, along the direction in which they reach least: zero or less when
/// they are apart (a line can be drawn between them), and the width of the thinner one when one holds the other.
float Penetration(std::span<const Vec2> a, std::span<const Vec2> b);

} // namespace Vorn::Zoomjam
