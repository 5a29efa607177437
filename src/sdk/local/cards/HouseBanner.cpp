#include "sdk/local/cards/HouseBanner.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Routine.h"

namespace Sdk::Local {

using namespace Engine;

namespace {

constexpr double SECONDS_PER_TIP = 30;

} // namespace

void HouseBanner::Awake() {
    mediation->onBannerChanged.Add(*this, &HouseBanner::Refresh);
    Refresh();
    StartRoutine(RotateTips());
}

void HouseBanner::Refresh() {
    const LocalMediation::Banner& banner = mediation->GetBanner();
    const float edge = banner.position == BannerPosition::TopCenter ? 1 : 0;
    RectTransform& rect = strip->GetRectTransform();
    rect.SetAnchors({0, edge}, {1, edge});
    rect.SetPivot({0.5f, edge});
    strip->SetColor(Color::Hex(banner.background >> 8, static_cast<float>(banner.background & 0xff) / 255));
    strip->GetNode().SetActive(banner.IsVisible());
}

Routine HouseBanner::RotateTips() {
    for (;;) {
        tip.ShowNext();
        co_await Wait::Seconds(SECONDS_PER_TIP);
    }
}

} // namespace Sdk::Local
