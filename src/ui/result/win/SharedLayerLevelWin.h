#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

#include <array>

namespace Vorn {

/// The banner and the vehicle behind every win layer. It dresses for the mode whenever it is switched on.
class SharedLayerLevelWin : public GameBehaviour {
public:
    Ref<Text> txtBannerWin;
    /// The car, the ambulance and the fire truck.
    std::array<Ref<Image>, 3> imgCar;
    Ref<Image> imgBanner;

private:
    void OnEnable() override;
};

} // namespace Vorn
