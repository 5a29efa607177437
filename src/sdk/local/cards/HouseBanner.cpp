#include "sdk/local/cards/HouseBanner.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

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

// A topic that the game names takes the strip at once, and gives it back as soon as the game names another or none.
Routine HouseBanner::RotateTips() {
    for (;;) {
        tip.ShowNext();
        const double shownAt = Time::Now();
        co_await Wait::Until([this, shownAt] {
            return Time::Now() - shownAt >= SECONDS_PER_TIP || tip.WantedTopic() != tip.shownTopic;
        });
    }
}

} // namespace Sdk::Local
