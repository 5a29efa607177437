#pragma once

#include "core/config/BaseConfig.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"

namespace Engine {
class Image;
}

namespace Vorn {

struct ThemeData;

/// One place that a daily challenge can be set in.
struct DailyChallengeData {
    ThemeType themeType = ThemeType::Default;
    /// The sign on which `locationName` is written.
    Sprite txtLocation;
    std::string locationName;
    Sprite mapSprite;
    /// Where the day's levels lie, from the centre of the map.
    std::vector<Vec2> stuckPoints;

    void Init(Image& txtLocationImage, Image& mapSpriteImage) const;
    void Describe(Fields& fields);
};

/// The places of the daily challenge, and the pick of today's.
class DailyChallengeConfig : public BaseConfig {
public:
    Sprite trailCardBack;
    /// For the steps still ahead, then for those reached.
    std::vector<TextStyle> txtLevelMaterials;
    /// While something is left to do today, then once all is won and claimed.
    std::vector<Sprite> progressBars;
    std::vector<DailyChallengeData> dailyChallengeData;

    /// Picks a place other than the last three, and notes it in the profile. The caller saves.
    void SetDailyChallengeData() const;
    /// Null before the first pick, or when no place has the theme picked last.
    const DailyChallengeData* GetCurrentDailyChallengeData() const;
    /// The landscape of that place; null before the first pick.
    ThemeData* GetDailyChallengeThemeData() const;
    Sprite GetProgressBarStatus() const;

    void Describe(Fields& fields);
};

} // namespace Vorn
