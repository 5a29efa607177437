/*
 * Writes banner heights into rects: the placeholder clamps its size and repeats it as the layout's
 * minimum, while the standalone strip takes its height as given.
 */
#include "services/ads/placements/BannerAdsUI.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "services/ServiceData.h"

#include <algorithm>

namespace Vorn {
namespace {

void SetHeight(Node& node, float height) {
    if (RectTransform* rect = node.Get<RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

} // namespace

void BannerAdsUI::SetSize(float size) {
    // 144.4 stays as it is, 60 becomes 100 and 900 becomes 400.
    const float height = std::clamp(size, 100.f, 400.f);
    SetHeight(GetNode(), height);
    if (LayoutElement* element = GetNode().Get<LayoutElement>())
        element->minHeight = height;
}

void BannerAdsUI::OnEnable() {
    // Either flag is enough to remove the placeholder.
    if (PlayerData().isNoAds || Pool::Get<ServiceData>().isNoAds)
        SetActive(false);
}

void BannerAds::SetBannerHeight(float height) {
    SetHeight(GetNode(), height);
}

} // namespace Vorn
