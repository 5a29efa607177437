#pragma once

#include "core/config/BaseConfig.h"
#include "engine/render/Sprite.h"

// The pictures that the level screens and the settings swap while they run.
namespace Vorn {

class InGameConfig : public BaseConfig {
public:
    /// Takes the place of the ad mark on an empty helper while the gem shop is on.
    Sprite iconUnavailable;

    void Describe(Fields& fields);
};

class LevelWinConfig : public BaseConfig {
public:
    /// Each holds the picture for most modes, then the one for the daily challenge.
    std::vector<Sprite> carSprites;
    std::vector<Sprite> bannerSprites;

    Sprite GetCarSprite() const;
    Sprite GetBannerSprite() const;

    void Describe(Fields& fields);
};

NAMED_ENUM(SettingsToggleType, Music, Sound, Vibration);

class SettingsConfig : public BaseConfig {
public:
    /// Each holds the switch on, then off.
    std::vector<Sprite> musicSprites;
    std::vector<Sprite> soundSprites;
    std::vector<Sprite> vibrationSprites;

    /// Throws std::out_of_range for an unknown type.
    Sprite GetSettingsSprite(SettingsToggleType toggleType, bool isOn) const;

    void Describe(Fields& fields);
};

} // namespace Vorn
