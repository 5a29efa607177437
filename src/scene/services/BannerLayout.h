#pragma once

#include "services/ads/placements/BannerAdsUI.h"

namespace Vorn {

/// Keeps room for the banner at the end of a column.
BannerAdsUI& AddBannerPlaceholder(Node& column);
/// A canvas of its own with a white strip along the bottom.
BannerAds& BuildBannerCanvas(Node& root);

} // namespace Vorn
