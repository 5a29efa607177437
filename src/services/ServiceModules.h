/*
 * Holds the hub's modules in one object and wires them together through the order of its members.
 * The JSON module comes first because both stores and the location module are built from it;
 * retention needs the normal store and the time server. Destruction runs in reverse, so a module
 * goes before those it was built from.
 */
#pragma once

#include "core/store/JsonTextModule.h"
#include "core/store/PrefsDataModule.h"
#include "core/store/SecurePrefsDataModule.h"
#include "sdk/IReviewSdk.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/abtest/AnalyticABTestModule.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/analytics/EventCountModule.h"
#include "services/analytics/ISetUpSdkService.h"
#include "services/analytics/RetentionModule.h"
#include "services/analytics/sinks/AdjustAnalyticModule.h"
#include "services/placeholders/ILeaderBoardService.h"
#include "services/placeholders/LoginMock.h"
#include "services/placeholders/ScoreModule.h"
#include "services/time/TimeModule.h"
#include "services/time/TimeServerModule.h"
#include "services/web/UserLocationIP.h"

namespace Vorn {

/// What the services hub owns, each module after those it uses. Only the hub's own sources include this.
struct ServiceModules {
    // Members are built in the order of their declaration, whatever the order of this list. Moving
    // json below a store would hand that store an object not yet constructed.
    ServiceModules(Component& hub, const ServicesConfig& config)
        : location(hub, json, config.hosts.location, config.regionTable), timeServer(hub) {}

    // Made at binding.
    JsonTextModule json;
    TimeModule time;
    PrefsDataModule dataNormal{json};
    SecurePrefsDataModule dataSecure{json};
    UserLocationIP location;
    TimeServerModule timeServer;
    EventCountModule eventCount{dataNormal};
    RetentionModule retention{dataNormal, timeServer};
    // Null until the hub assigns the loaded record; shared because LoadRecord also gives it to the
    // Pool.
    std::shared_ptr<ServiceData> serviceData;
    std::shared_ptr<AnalyticSaveData> analyticSaveData;
    std::map<RevAdType, std::vector<int>> dictListMilestoneAd;

    // Made by the start-up chain.
    std::unique_ptr<ISetUpSdkService> setUpFacebook;
    std::unique_ptr<ISetUpSdkService> setUpFirebase;
    std::unique_ptr<IAdsService> ads;
    std::unique_ptr<ILoginService> login;
    std::unique_ptr<ILeaderBoardService> leaderBoard;
    std::unique_ptr<IScoreService> score;
    std::unique_ptr<IAnalyticABTestService> abTest;
    std::unique_ptr<IDataService> dataRemote;
    /// The sinks, in send order.
    std::vector<std::unique_ptr<IAnalyticEvent>> listAnalytics;
    // These two raw pointers own nothing and stay null until set.
    IAnalyticEvent* firebaseAnalytic = nullptr;
    AdjustAnalyticModule* adjustAnalytic = nullptr;
    std::optional<Sdk::ReviewInfo> playReviewInfo;
};

} // namespace Vorn
