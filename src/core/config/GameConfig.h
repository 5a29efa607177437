/*
 * Gathers the separate configuration assets behind one object, so that code holding the root can
 * reach any of them. The pointers are shared, so an asset stays alive as long as the root or
 * another owner holds it.
 */
#pragma once

#include "core/config/BaseConfig.h"

#include <memory>

namespace Vorn {

// Declaring the classes is enough for shared_ptr members and keeps their headers out of this one.
// Code that reaches into an asset must include that asset's own header, as
// DailyChallengeConfig.cpp does for ThemeConfig.
class ChallengeConfig;
class DailyChallengeConfig;
class HomeConfig;
class InGameConfig;
class LevelWinConfig;
class RemoteConfig;
class SettingsConfig;
class ShopConfig;
class ThemeConfig;
class WinStreakConfig;
class ZoomjamGroupConfig;
class ZoomjamLevelConfig;

namespace DriveOut {
class DriveOutConfig;
}
namespace Unpuzzle {
class UnpuzzleConfig;
}

/// The root configuration asset. The scene fills in every one of its members.
class GameConfig : public BaseConfig {
public:
    // These start out null, so use them only after the scene has filled them in.
    std::shared_ptr<ZoomjamLevelConfig> zoomjamLevelConfig;
    std::shared_ptr<ZoomjamGroupConfig> zoomjamGroupConfig;
    std::shared_ptr<DriveOut::DriveOutConfig> driveOutConfig;
    std::shared_ptr<Unpuzzle::UnpuzzleConfig> unpuzzleConfig;
    std::shared_ptr<ShopConfig> shopConfig;
    std::shared_ptr<HomeConfig> homeConfig;
    std::shared_ptr<ChallengeConfig> challengeConfig;
    std::shared_ptr<SettingsConfig> settingsConfig;
    std::shared_ptr<LevelWinConfig> levelWinConfig;
    std::shared_ptr<DailyChallengeConfig> dailyChallengeConfig;
    std::shared_ptr<InGameConfig> inGameConfig;
    std::shared_ptr<WinStreakConfig> winStreakConfig;
    std::shared_ptr<ThemeConfig> themeConfig;
    std::shared_ptr<RemoteConfig> remoteConfig;
};

} // namespace Vorn
