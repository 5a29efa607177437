#pragma once

#include "core/config/BaseConfig.h"
#include "core/flow/RescueLevels.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace Vorn {

/// What stands on one background of the saga map.
struct MapTheme {
    /// Hangs from the background's bottom edge.
    Sprite edge;
    Sprite water;
    /// From large to small. The plants sway.
    std::vector<Sprite> landmarks, plants, details;

    void Describe(Fields& fields);
};

/// The look of the saga map, and what it announces at which level.
class HomeConfig : public BaseConfig {
public:
    static constexpr int LAST_LEVEL_RESCUE = RescueLevels::LISTED.back();

    /// The number of a level that is passed, not passed, and next to play.
    std::vector<Color> colorText;
    /// The road that is driven, then not yet driven.
    std::vector<Sprite> imageLineSprites;
    /// A level that is locked, current, passed, and a rescue.
    std::vector<Sprite> imageStateSprites;
    std::vector<Sprite> imageBackgrounds;
    /// The only background of saga map version 1.
    Sprite imageBackgroundV1;
    /// One for each background; version 1 uses the first.
    std::vector<MapTheme> mapThemes;
    std::vector<int> jsonLevelsShowBarrierV2;
    std::vector<int> jsonLevelsShowPedestrian;
    std::vector<int> jsonLevelsShowTrain;

    const std::vector<int>& ListLevelsShowBarrierV2() const { return jsonLevelsShowBarrierV2; }
    const std::vector<int>& ListLevelsShowPedestrian() const { return jsonLevelsShowPedestrian; }
    const std::vector<int>& ListLevelsShowTrain() const { return jsonLevelsShowTrain; }
    /// The backgrounds repeat.
    Sprite GetBackgroundSprite(int index) const;

    static const auto& ListLevelsRescue() { return RescueLevels::LISTED; }
    static bool IsLevelRescue(int level) { return RescueLevels::IsAt(level); }
    /// Whether the level lies below the next rescue level to play.
    static bool IsLevelRescueComplete(int level);
    /// Whether a rescue is still waiting at this level.
    static bool IsDisplayLevelRescue(int level);

    void Describe(Fields& fields);
};

} // namespace Vorn
