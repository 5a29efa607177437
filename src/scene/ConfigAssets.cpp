/*
 * Fills one GameConfig section by section, each read into its own type by the name of its file,
 * and hands it out under shared ownership. The scene loads it once, before it builds any node, and
 * passes it to the data controller. A missing or malformed file throws out of here, so a
 * half-filled configuration never reaches a caller.
 */
#include "scene/ConfigAssets.h"

#include "core/config/ChallengeConfig.h"
#include "core/config/ConfigFile.h"
#include "core/config/DailyChallengeConfig.h"
#include "core/config/HomeConfig.h"
#include "core/config/ScreenConfigs.h"
#include "core/config/ShopConfig.h"
#include "core/config/WinStreakConfig.h"
#include "modes/driveout/DriveOutConfig.h"
#include "modes/unpuzzle/UnpuzzleConfig.h"
#include "scene/zoomjam/ZoomjamScene.h"
#include "zoomjam/scenery/ThemeConfig.h"

namespace Vorn {

std::shared_ptr<GameConfig> LoadGameConfig() {
    auto config = std::make_shared<GameConfig>();
    config->driveOutConfig = LoadConfig<DriveOut::DriveOutConfig>("drive_out");
    config->unpuzzleConfig = LoadConfig<Unpuzzle::UnpuzzleConfig>("unpuzzle");
    config->shopConfig = LoadConfig<ShopConfig>("shop");
    config->homeConfig = LoadConfig<HomeConfig>("home");
    config->challengeConfig = LoadConfig<ChallengeConfig>("challenge");
    config->settingsConfig = LoadConfig<SettingsConfig>("settings");
    config->levelWinConfig = LoadConfig<LevelWinConfig>("level_win");
    config->dailyChallengeConfig = LoadConfig<DailyChallengeConfig>("daily_challenge");
    config->inGameConfig = LoadConfig<InGameConfig>("in_game");
    config->winStreakConfig = LoadConfig<WinStreakConfig>("win_streak");
    config->themeConfig = LoadConfig<ThemeConfig>("themes");
    // Works on the root itself instead of returning a section, so it has to run before the root is
    // handed out.
    LoadZoomjamConfigs(*config);
    return config;
}

} // namespace Vorn
