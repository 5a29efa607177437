/*
 * Sets the banner, its text and the vehicle each time the component is enabled, reading the game
 * mode and, for a rescue, the rescue type.
 */
#include "ui/result/win/SharedLayerLevelWin.h"

#include "core/config/GameConfig.h"
#include "core/config/ScreenConfigs.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"

namespace Vorn {

void SharedLayerLevelWin::OnEnable() {
    const bool isRescue = PlayerData().currentGameMode == GameMode::Rescue;
    imgBanner->SetSprite(Config().levelWinConfig->GetBannerSprite());
    txtBannerWin->SetText(isRescue ? "RESCUE SUCCESSFUL!" : "CONGRATULATION!");

    // Names the pictures by position, so the array must hold them in this order. Outside a rescue
    // only the car shows.
    const auto& [car, ambulance, fireTruck] = imgCar;
    car->SetSprite(Config().levelWinConfig->GetCarSprite());
    SetActive(car, !isRescue);
    SetActive(ambulance, isRescue && GetZoomjamData().rescueType == RescueType::Ambulance);
    SetActive(fireTruck, isRescue && GetZoomjamData().rescueType == RescueType::FireTruck);
}

} // namespace Vorn
