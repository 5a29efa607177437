/*
 * Looks up the sprite for the current game mode or for a switch's state in lists of two, whose
 * length is checked as the fields are described.
 */
#include "core/config/ScreenConfigs.h"

#include "engine/base/Record.h"

#include <stdexcept>

namespace Vorn {
namespace {

void AddPair(Fields& fields, std::string_view name, std::vector<Sprite>& sprites) {
    fields.Add(name, sprites);
    // The lists that go through here are later indexed with 0 or 1 and no bounds check, so the
    // pair must be complete.
    fields.Require(sprites.size() == 2, name, "expected two sprites");
}

Sprite ForCurrentMode(const std::vector<Sprite>& sprites) {
    // The mode is read from the profile at each call, so the same list can give another picture
    // once the mode changes.
    return sprites[GameAccess::PlayerData().currentGameMode == GameMode::DailyChallenge ? 1 : 0];
}

} // namespace

void InGameConfig::Describe(Fields& fields) {
    FIELDS(fields, iconUnavailable);
}

Sprite LevelWinConfig::GetCarSprite() const {
    return ForCurrentMode(carSprites);
}

Sprite LevelWinConfig::GetBannerSprite() const {
    return ForCurrentMode(bannerSprites);
}

void LevelWinConfig::Describe(Fields& fields) {
    AddPair(fields, "carSprites", carSprites);
    AddPair(fields, "bannerSprites", bannerSprites);
}

Sprite SettingsConfig::GetSettingsSprite(SettingsToggleType toggleType, bool isOn) const {
    const int index = isOn ? 0 : 1;
    switch (toggleType) {
    case SettingsToggleType::Music: return musicSprites[index];
    case SettingsToggleType::Sound: return soundSprites[index];
    case SettingsToggleType::Vibration: return vibrationSprites[index];
    }
    // Reached only by a value outside the three enumerators, since each case returns.
    throw std::out_of_range("toggleType is out of range");
}

void SettingsConfig::Describe(Fields& fields) {
    AddPair(fields, "musicSprites", musicSprites);
    AddPair(fields, "soundSprites", soundSprites);
    AddPair(fields, "vibrationSprites", vibrationSprites);
}

} // namespace Vorn
