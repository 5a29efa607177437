/*
 * Turns the banner's height into the size of the UI's placeholders and runs the interstitial
 * between levels. The editor sizes them at start with a fixed height; elsewhere they wait for
 * INIT_AD_DONE, when the ad service is asked for the height.
 */
#include "services/ads/placements/AdsController.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "services/ServicesController.h"
#include "services/ads/placements/BannerAdsUI.h"
#include "ui/UIGroup.h"

namespace Vorn {
namespace {

constexpr float EDITOR_BANNER_HEIGHT = 150;
constexpr float GAP_ABOVE_BANNER = 10;

} // namespace

void AdsController::BehaviourStart() {
    if (Device::IsEditor())
        UpdateWhiteBannerSize();
}

void AdsController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::Service::INIT_AD_DONE)
        UpdateWhiteBannerSize();
    else if (gameEvent == EventList::GamePlay::END_LEVEL_ADS)
        Services().ShowFullAdsWithTime(GetGame().timeDelayFullAds,
                                       [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); });
}

void AdsController::UpdateWhiteBannerSize() {
    Log::Warning("UpdateWhiteBannerSize");
    const float pixels = Device::IsEditor() ? EDITOR_BANNER_HEIGHT : Services().Ads()->GetBannerHeight();
    const float referenceHeight = UI().canvasScaler->referenceResolution.y;
    // Scales screen pixels to the canvas reference height, then adds the gap. A 168 pixel banner
    // on a 2400 pixel screen with reference 1920 gives 134.4 + 10 = 144.4.
    const float scaled = pixels * referenceHeight / Screen::Size().y + GAP_ABOVE_BANNER;
    Log::Warning("dpi {} ({} x {}), banner {}, safe area {}, screen {}, reference {}, scaled banner {}", Screen::Dpi(),
                 GetNativeDPI().x, GetNativeDPI().y, pixels, Screen::SafeArea().Size().y, Screen::Height(),
                 referenceHeight, scaled);
    for (BannerAdsUI* placeholder : UI().GetNode().GetAllInChildren<BannerAdsUI>(true))
        placeholder->SetSize(Device::IsEditor() ? EDITOR_BANNER_HEIGHT : scaled);
}

Vec2 AdsController::GetNativeDPI() {
    return Vec2(Screen::Dpi());
}

} // namespace Vorn
