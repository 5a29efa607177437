#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// A route through waypoints, measured along its length.
class Polyline {
public:
    Polyline() = default;
    /// A curved route is a Catmull-Rom spline cut into short legs. A closed one ends with its first waypoint again.
    Polyline(std::span<const Vec3> waypoints, bool isCurved, bool isClosed);

    int WaypointCount() const { return m_Points.empty() ? 0 : static_cast<int>(m_Points.size() - 1) / m_Legs + 1; }
    /// The share of the whole length that lies before a waypoint.
    float FractionAt(int waypoint) const { return m_Fractions[waypoint * m_Legs]; }
    /// Clamped to the two ends.
    Vec3 PointAt(float fraction) const;

private:
    int m_Legs = 1; // between two waypoints
    std::vector<Vec3> m_Points;
    std::vector<float> m_Fractions;
};

} // namespace Engine
