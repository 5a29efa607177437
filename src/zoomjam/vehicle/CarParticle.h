#pragma once

#include "core/GameBehaviour.h"

namespace Vorn::Zoomjam {

/// A vehicle's effects: its hint marker, its trail and the smoke of its wreck.
class CarParticle : public GameBehaviour {
public:
    /// Built switched off.
    Ref<Node> hint;
    /// Shown behind a newly won car; may be empty.
    Ref<Node> trailNewCar;
    Ref<Node> trailHolder;
    /// In the order of the shop's trails.
    std::vector<Ref<Node>> trailList;
    Ref<Node> fxDeadSmoke;

    /// Shows the trail that the player has chosen, and no other.
    void SetActiveCurrentTrail();
    void ShowTrailNewCar() { SetActive(trailNewCar, true); }

protected:
    void Start() override { SetActiveCurrentTrail(); }
};

} // namespace Vorn::Zoomjam
