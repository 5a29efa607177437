#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/RectTransform.h"

namespace Vorn {

/// Makes the picture of a car shudder and its wheels roll for as long as it shows.
class CarImageTween : public GameBehaviour {
public:
    Ref<RectTransform> rectCar;
    std::vector<Ref<RectTransform>> imgWheels;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string TweenCarIdleID() const { return "TweenCarIdle" + GetNode().Name(); }
};

} // namespace Vorn
