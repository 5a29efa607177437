/*
 * Moves a node along a route, optionally turning it and reporting waypoints. `Begin` builds the
 * route from where the node stands, `Show` reports the waypoints reached and then places the node,
 * and `BeginLoop` resets the waypoint count for another pass.
 */
#include "engine/scene/Node.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Engine {
namespace {

class PathTween : public TweenState {
public:
    PathTween(Node& node, std::vector<Vec3> points, float duration, PathOptions options)
        : TweenState(node, duration), m_Node(node), m_Points(std::move(points)), m_Options(std::move(options)) {}

private:
    void Begin() override {
        const Vec3 start = m_Options.isLocal ? m_Node.LocalPosition() : m_Node.Position();
        // The start becomes a waypoint of its own unless the first point already lies there. The
        // numbers given to `onWaypoint` then count it as 0, and the caller's first point as 1.
        if (m_Points.empty() || glm::distance(m_Points.front(), start) > 0.001f)
            m_Points.insert(m_Points.begin(), start);
        m_Route = Polyline(m_Points, m_Options.isCurved, m_Options.isClosed);
    }

    void Show(double progress) override {
        // One long frame can pass several waypoints. Each is reported in order, with the node
        // placed exactly on it first.
        while (m_NextWaypoint < m_Route.WaypointCount() && m_Route.FractionAt(m_NextWaypoint) <= progress) {
            const int waypoint = m_NextWaypoint++;
            if (!m_Options.onWaypoint)
                continue;
            Place(m_Route.FractionAt(waypoint));
            // The end of a closed route counts as its start: with 4 points, waypoint 4 is reported
            // as 0.
            m_Options.onWaypoint(waypoint % static_cast<int>(m_Points.size()));
            // The callback may have stopped the tween, and the node must then not travel on to
            // `progress`.
            if (IsStopped())
                return HoldAt(m_Route.FractionAt(waypoint));
        }
        Place(static_cast<float>(progress));
    }

    // A closed route has just reported its start, as its end.
    void BeginLoop() override { m_NextWaypoint = m_Options.isClosed ? 1 : 0; }

    void Place(float fraction) {
        const Vec3 point = m_Route.PointAt(fraction);
        m_Options.isLocal ? m_Node.SetLocalPosition(point) : m_Node.SetPosition(point);
        if (m_Options.lookAhead <= 0)
            return;
        // At the end of an open route there is nothing ahead, so the node keeps the last leg's heading.
        const float ahead = m_Options.isClosed ? Repeat(fraction + m_Options.lookAhead, 1)
                                               : std::min(fraction + m_Options.lookAhead, 1.f);
        // With a look-ahead of 0.1 on an open route, a node at 0.95 takes its heading from 0.9 to
        // 1; before 0.9, `from` is its own place.
        const Vec3 from = m_Options.isClosed ? point : m_Route.PointAt(ahead - m_Options.lookAhead);
        // Coinciding points give no direction, so the node keeps its rotation.
        if (const Vec3 heading = Normalized(m_Route.PointAt(ahead) - from); heading != Vec3(0))
            m_Options.isLocal ? m_Node.SetLocalRotation(LookRotation(heading))
                              : m_Node.SetRotation(LookRotation(heading));
    }

    Node& m_Node;
    std::vector<Vec3> m_Points;
    PathOptions m_Options;
    Polyline m_Route;
    int m_NextWaypoint = 0;
};

} // namespace

Tween Tweens::Path(Node& node, std::vector<Vec3> points, float duration, PathOptions options) {
    return Tween(
        TweenState::Launch(std::make_unique<PathTween>(node, std::move(points), duration, std::move(options))));
}

} // namespace Engine
