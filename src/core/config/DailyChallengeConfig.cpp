/*
 * Picks the place of the daily challenge and answers questions about the current one. The state
 * lives in the profile's short list of recent themes, oldest first, whose last entry is the
 * current theme. SetDailyChallengeData adds to that list, and the getters look up its last entry,
 * so they have nothing to return until a pick has been made.
 */
#include "core/config/DailyChallengeConfig.h"

#include "core/config/GameConfig.h"
#include "core/random/RandomPro.h"
#include "core/util/ListHelper.h"
#include "engine/base/Record.h"
#include "engine/canvas/Image.h"
#include "zoomjam/scenery/ThemeConfig.h"

#include <set>

namespace Vorn {
namespace {

constexpr size_t REMEMBERED_THEMES = 3;

} // namespace

void DailyChallengeData::Init(Image& txtLocationImage, Image& mapSpriteImage) const {
    txtLocationImage.SetSprite(txtLocation);
    mapSpriteImage.SetSprite(mapSprite);
}

void DailyChallengeData::Describe(Fields& fields) {
    FIELDS(fields, themeType, txtLocation, locationName, mapSprite, stuckPoints);
    fields.Require(stuckPoints.size() == 3, "stuckPoints", "expected three points");
}

void DailyChallengeConfig::SetDailyChallengeData() const {
    // A reference, so the changes below go straight into the profile.
    std::vector<ThemeType>& history = PlayerData().lastDailyChallengeTheme;
    std::vector<ThemeType> candidates;
    // With Desert, Forest and Ice remembered and places for all five themes, Default and Beach
    // remain. If Beach is picked, the list becomes Forest, Ice, Beach.
    for (const DailyChallengeData& place : dailyChallengeData)
        if (!ListOps::ListHelper::Contains(history, place.themeType))
            candidates.push_back(place.themeType);
    const ThemeType pick = RandomPro(PlayerData().dailyChallengeCount).Sample(candidates);
    // Dropping the oldest before adding the pick keeps a list of three at three. A longer memory
    // would need more themes than Describe asks for.
    if (history.size() >= REMEMBERED_THEMES)
        history.erase(history.begin());
    history.push_back(pick);
}

const DailyChallengeData* DailyChallengeConfig::GetCurrentDailyChallengeData() const {
    const std::vector<ThemeType>& history = PlayerData().lastDailyChallengeTheme;
    // If two places share a theme, the first in the asset is returned, since the profile remembers
    // the theme and not the place.
    for (const DailyChallengeData& place : dailyChallengeData)
        if (!history.empty() && place.themeType == history.back())
            return &place;
    return nullptr;
}

ThemeData* DailyChallengeConfig::GetDailyChallengeThemeData() const {
    const std::vector<ThemeType>& history = PlayerData().lastDailyChallengeTheme;
    return history.empty() ? nullptr : Config().themeConfig->GetThemeData(history.back());
}

Sprite DailyChallengeConfig::GetProgressBarStatus() const {
    return progressBars[PlayerData().completedDailyChallenge && PlayerData().giftBoxDailyChallengeClaimed ? 1 : 0];
}

void DailyChallengeConfig::Describe(Fields& fields) {
    FIELDS(fields, trailCardBack, txtLevelMaterials, progressBars, dailyChallengeData);
    std::set<ThemeType> themes;
    for (const DailyChallengeData& place : dailyChallengeData)
        themes.insert(place.themeType);
    fields.Require(txtLevelMaterials.size() == 2, "txtLevelMaterials", "expected two styles");
    fields.Require(progressBars.size() == 2, "progressBars", "expected two sprites");
    // Duplicates count once in the set. Four different themes leave at least one to pick when
    // three are remembered; with three, the candidates could run out.
    fields.Require(themes.size() > REMEMBERED_THEMES, "dailyChallengeData", "expected at least four different themes");
}

} // namespace Vorn
