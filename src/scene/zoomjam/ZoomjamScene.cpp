/*
 * Prepares the road board in two stages. LoadZoomjamConfigs reads three configurations and fills
 * in their templates, and BuildZoomjam attaches the board's components to one root node and links
 * them through the group.
 */
#include "scene/zoomjam/ZoomjamScene.h"

#include "core/config/ConfigFile.h"
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "scene/zoomjam/BoardView.h"
#include "scene/zoomjam/EffectTemplates.h"
#include "scene/zoomjam/ObjectTemplates.h"
#include "scene/zoomjam/SceneryTemplates.h"
#include "scene/zoomjam/VehicleTemplates.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/board/ZoomjamLevelConfig.h"
#include "zoomjam/choice/RemoteConfig.h"
#include "zoomjam/choice/ZoomjamGroupConfig.h"
#include "zoomjam/rules/CarsController.h"

namespace Vorn {

void LoadZoomjamConfigs(GameConfig& config) {
    config.remoteConfig = LoadConfig<RemoteConfig>("remote");
    config.zoomjamGroupConfig = LoadConfig<ZoomjamGroupConfig>("zoomjam_group");
    config.zoomjamLevelConfig = LoadConfig<ZoomjamLevelConfig>("zoomjam_level");
    // The level configuration must be loaded first, as these calls write into it. The shop
    // configuration is not loaded here, so the caller must have set it before.
    AddSceneryTemplates(*config.zoomjamLevelConfig);
    AddVehicleTemplates(*config.zoomjamLevelConfig);
    AddObjectTemplates(*config.zoomjamLevelConfig);
    AddEffectTemplates(*config.zoomjamLevelConfig);
    for (CarData& car : config.shopConfig->carItemData)
        car.templateCar = CarTemplate(car.model);
}

BoardGroup& BuildZoomjam(Node& root) {
    auto& group = root.Add<Zoomjam::ZoomjamGroup>();
    group.zoomjamLevel = root.Add<Zoomjam::ZoomjamLevel>();
    group.zoomjamData = root.Add<Zoomjam::ZoomjamData>();
    group.carsController = root.Add<Zoomjam::CarsController>();
    // Comes last, so that the group already holds its level, data and controller when it is passed
    // on.
    BuildBoardView(group);
    return group;
}

} // namespace Vorn
