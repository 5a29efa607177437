#include "scene/services/BannerLayout.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "scene/kit/Kit.h"

namespace Vorn {
namespace {

/// What the house banner will ask for, so that no layout moves when it arrives.
constexpr float USUAL_HEIGHT = 130;

} // namespace

BannerAdsUI& AddBannerPlaceholder(Node& column) {
    Node& node = column.AddChild("bannerPlaceholder");
    RectTransform::Of(node);
    node.Add<LayoutElement>();
    BannerAdsUI& placeholder = node.Add<BannerAdsUI>();
    placeholder.SetSize(USUAL_HEIGHT);
    return placeholder;
}

BannerAds& BuildBannerCanvas(Node& root) {
    const auto strip = Kit::MakeCanvas(root, "canvas", 1).Plain("whiteBanner", Color::WHITE);
    return strip.Band(Kit::Bottom, USUAL_HEIGHT).Add<BannerAds>();
}

} // namespace Vorn
