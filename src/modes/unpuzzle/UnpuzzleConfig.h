#pragma once

#include "core/config/BaseConfig.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"

namespace Vorn::Unpuzzle {

struct UnpuzzleObjectPosition {
    Vec3 firstObjectPosition{0};
    Vec3 secondObjectPosition{0};

    void Describe(Fields& fields);
};

/// What stands round the Escape mode's car parks, and what its map's banners cost.
class UnpuzzleConfig : public BaseConfig {
public:
    Material blinkMaterial{Color::WHITE, 1};
    // One entry for each size of car park.
    std::vector<UnpuzzleObjectPosition> barrierPositions;
    std::vector<UnpuzzleObjectPosition> decorPositions;
    std::vector<int> unlockBannerCosts;

    void Describe(Fields& fields);

    /// The first banner is 1. Those past the end of the list cost its last price.
    int GetUnlockBannerCost(int bannerIndex) const;
};

} // namespace Vorn::Unpuzzle
