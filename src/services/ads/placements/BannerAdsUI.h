#pragma once

#include "core/GameBehaviour.h"

namespace Vorn {

/// Keeps room for the banner in a screen's layout, and leaves the layout for a player without ads.
class BannerAdsUI : public GameBehaviour {
public:
    /// The height in canvas units, kept within 100 and 400.
    void SetSize(float size);

protected:
    void OnEnable() override;
};

/// The white strip of the standalone banner canvas.
class BannerAds : public Component {
public:
    void SetBannerHeight(float height);
};

} // namespace Vorn
