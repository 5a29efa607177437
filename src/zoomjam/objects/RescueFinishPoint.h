#pragma once

#include "core/GameBehaviour.h"
#include "zoomjam/grid/Cell.h"

namespace Vorn {

namespace Zoomjam {
struct RescuePlan;
}

/// The goal of a rescue level: a marking on the road, a marker bobbing over it, and the victim or the burning house
/// beside it.
class RescueFinishPoint : public GameBehaviour {
public:
    Zoomjam::Cell rescueObjectGridPos{};
    /// The victim or the house.
    Ref<Node> rescueFinishObject;
    /// The marking, built for a vertical road.
    Ref<Node> finishPoint;
    Ref<Node> marker;

    /// Stands at a local position and makes the victim or the house under `parent`.
    void SetFinishPointData(const Zoomjam::RescuePlan& plan, Node& parent, Vec3 position);
    void SetMarker();

protected:
    void OnEnable() override { SetMarker(); }
};

} // namespace Vorn
