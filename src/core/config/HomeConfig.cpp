/*
 * Picks pictures for the saga map, tells which rescue levels are still open, and checks the
 * configured lists so that lookups by position have something to find.
 */
#include "core/config/HomeConfig.h"

#include "engine/base/Record.h"

namespace Vorn {

void MapTheme::Describe(Fields& fields) {
    FIELDS(fields, edge, water, landmarks, plants, details);
    fields.Require(!landmarks.empty(), "landmarks", "must not be empty");
    fields.Require(!plants.empty(), "plants", "must not be empty");
    fields.Require(!details.empty(), "details", "must not be empty");
}

Sprite HomeConfig::GetBackgroundSprite(int index) const {
    // Describe requires at least one background, which keeps the divisor here from being zero.
    // With 3 backgrounds, index 7 gives background 1.
    return imageBackgrounds[index % imageBackgrounds.size()];
}

bool HomeConfig::IsLevelRescueComplete(int level) {
    // The comparison is strict, so the rescue level that is next to play still counts as open.
    return level < RescueLevels::SagaLevelOf(PlayerData().levelRescue);
}

bool HomeConfig::IsDisplayLevelRescue(int level) {
    return GetGame().isHaveRescueMode && IsLevelRescue(level) && !IsLevelRescueComplete(level);
}

void HomeConfig::Describe(Fields& fields) {
    FIELDS(fields, colorText, imageLineSprites, imageStateSprites, imageBackgrounds, imageBackgroundV1, mapThemes,
           jsonLevelsShowBarrierV2, jsonLevelsShowPedestrian, jsonLevelsShowTrain);
    fields.Require(colorText.size() == 3, "colorText", "expected three colours");
    fields.Require(imageLineSprites.size() == 2, "imageLineSprites", "expected two sprites");
    fields.Require(imageStateSprites.size() == 4, "imageStateSprites", "expected four sprites");
    fields.Require(!imageBackgrounds.empty(), "imageBackgrounds", "must not be empty");
    // Equal lengths let one wrapped background index serve both lists.
    fields.Require(mapThemes.size() == imageBackgrounds.size(), "mapThemes", "expected one for each background");
}

} // namespace Vorn
