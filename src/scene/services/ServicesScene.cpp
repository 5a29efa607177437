/*
 * Sets up the services in two passes. BuildServiceControllers installs the local suite and adds
 * the controllers' nodes; BuildServiceViews then adds what the player sees of them. The second
 * pass looks up the AdvertyController that the first one added, so the first must have run with a
 * parent inside `root`. Both passes work on the same global LocalSuite.
 */
#include "scene/services/ServicesScene.h"

#include "core/config/ConfigFile.h"
#include "scene/AddNamed.h"
#include "scene/services/BannerLayout.h"
#include "scene/services/ConsentLayout.h"
#include "scene/services/HouseAdsLayout.h"
#include "scene/zoomjam/Billboard.h"
#include "sdk/local/LocalSuite.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/abtest/ABTestAndroid.h"
#include "services/abtest/ABTestController.h"
#include "services/abtest/ABTestIOS.h"
#include "services/ads/placements/AdsController.h"
#include "services/ads/placements/AdvertyController.h"
#include "services/ads/placements/AudioMobController.h"
#include "services/notifications/NotificationController.h"

namespace Vorn {
namespace {

void InstallLocalServices() {
    auto& suite = Global<Sdk::Local::LocalSuite>();
    // The settings are loaded before the suite is handed to Sdk::Install, so installing finds them
    // in place.
    LoadConfig("local_services", suite.settings);
    Sdk::Install(suite);
}

void AddBillboard(AdvertyController& controller, Node& roadBoard) {
    // Added switched off, so it stays unseen until something switches it on, even while the road
    // board shows.
    Node& billboard = roadBoard.AddChild("advertyBillboard", false);
    controller.advertyBillboard = billboard.Add<AdvertyBillboard>();
    BuildBillboard(billboard);
}

} // namespace

void BuildServiceControllers(Node& parent) {
    // Comes first, so that the suite is installed before any controller below exists.
    InstallLocalServices();
    auto& services = AddNamed<ServicesController>(parent);
    services.config = ServicesConfig::Load();
    services.canvasBanner = {"CanvasBanner", BuildBannerCanvas};

    auto& abTest = AddNamed<ABTestController>(parent);
    abTest.abAndroid = abTest.GetNode().Add<ABTestAndroid>();
    abTest.abTestIOS = abTest.GetNode().Add<ABTestIOS>();

    AddNamed<AdsController>(parent);
    AddNamed<AdvertyController>(parent);
    AddNamed<AudioMobController>(parent);
    AddNamed<NotificationController>(parent);
}

void BuildServiceViews(Node& root, Node& roadBoard) {
    AddBillboard(*root.GetInChildren<AdvertyController>(), roadBoard);
    BuildHouseAds(root, Global<Sdk::Local::LocalSuite>());
    BuildConsent(AddNamed<ConsentController>(root));
}

} // namespace Vorn
