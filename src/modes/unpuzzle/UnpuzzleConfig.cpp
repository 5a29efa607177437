/*
 * Reads the settings and rejects lists that do not fit the car park sizes, so that a size's index
 * can be used on them unchecked.
 */
#include "modes/unpuzzle/UnpuzzleConfig.h"

#include "engine/base/Record.h"
#include "modes/unpuzzle/LotSize.h"

#include <algorithm>

namespace Vorn::Unpuzzle {

void UnpuzzleObjectPosition::Describe(Fields& fields) {
    FIELDS(fields, firstObjectPosition, secondObjectPosition);
}

void UnpuzzleConfig::Describe(Fields& fields) {
    fields.Add("blinkMaterial", blinkMaterial.color);
    FIELDS(fields, barrierPositions, decorPositions, unlockBannerCosts);
    fields.Require(barrierPositions.size() == LOT_SIZES.size(), "barrierPositions", "must have three entries");
    fields.Require(decorPositions.size() == LOT_SIZES.size(), "decorPositions", "must have three entries");
    fields.Require(!unlockBannerCosts.empty(), "unlockBannerCosts", "must not be empty");
}

// With prices {100, 200}, banner 1 takes entry 0 for 100 and banner 5 takes entry 1 for 200.
int UnpuzzleConfig::GetUnlockBannerCost(int bannerIndex) const {
    return bannerIndex <= 0 ? 0 : unlockBannerCosts[std::min<size_t>(bannerIndex, unlockBannerCosts.size()) - 1];
}

} // namespace Vorn::Unpuzzle
