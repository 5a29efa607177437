// The hub's start-up chain. The main analytics service starts at once; the attribution, social and ad services wait
// for the consent service.

#include "services/ServicesController.h"

#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Routine.h"
#include "sdk/IConsentSdk.h"
#include "sdk/ISocialSdk.h"
#include "sdk/Suite.h"
#include "services/ServiceModules.h"
#include "services/ads/AdsMock.h"
#include "services/ads/ApplovinModule.h"
#include "services/analytics/SetUpFacebookModule.h"
#include "services/analytics/SetUpFirebaseModule.h"
#include "services/analytics/sinks/AnalyticEventMock.h"
#include "services/analytics/sinks/FBAnalyticEvent.h"
#include "services/analytics/sinks/FirebaseAnalyticModule.h"
#include "services/placeholders/LeaderBoardMock.h"
#include "services/remote/FirebaseRemoteConfigModule.h"

namespace Vorn {
namespace {

Sdk::IConsentSdk& Consent() {
    return Sdk::Installed().Consent();
}

/// "AB_20240107_v580" gives 580.
std::optional<int> VersionOf(std::string_view variantName) {
    // Each pass drops the text up to the first underscore: "AB_20240107_v580" becomes
    // "20240107_v580", then "v580". A name with fewer than two underscores ends up empty.
    for (int piece = 0; piece < 2; ++piece) {
        const size_t mark = variantName.find('_');
        variantName = mark != variantName.npos ? variantName.substr(mark + 1) : "";
    }
    const std::string_view third = variantName.substr(0, variantName.find('_'));
    // The empty check has to come first, because substr(1) on an empty view throws. For "v580" it
    // skips the letter and parses "580".
    return third.empty() ? std::nullopt : ParseInt(third.substr(1));
}

} // namespace

// Order matters here, since later modules hold references to earlier ones and the closing calls
// use the modules made above them. Facebook and ads begin as mocks, so both exist while consent is
// pending; InitSDKAfterATT and InitAdsAfterGDPR swap in the real ones.
void ServicesController::InitServices() {
    ServiceModules& modules = Modules();
    // An absent key reads as true, so the first launch counts as a new install; the write below
    // makes later launches read false.
    m_IsNewInstall = DataNormal().GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall)
        DataNormal().SetBool(SERVICE_FIRST_TIME, false);

    modules.setUpFacebook = std::make_unique<SetUpSdkMock>();
    modules.setUpFirebase = std::make_unique<SetUpFirebaseModule>();
    modules.setUpFirebase->Init([this](bool isSuccess) {
        if (isSuccess)
            RaiseInitEvent(EventList::Service::FIREBASE_LOADED);
    });
    modules.ads = std::make_unique<AdsMock>(false);
    modules.login = std::make_unique<LoginMock>();
    modules.leaderBoard = std::make_unique<LeaderBoardMock>();
    modules.score = std::make_unique<ScoreModule>(DataSecure(), *modules.leaderBoard);
    modules.abTest = std::make_unique<AnalyticABTestModule>(DataNormal(), config->abTestConfigs);
    // Must run before SetPushCustomEventFirebase and RequestCMP, which lead to uses of the
    // firebaseAnalytic and adjustAnalytic pointers that it sets.
    InitSinks();
    Log::Warning("Firebase Analytic SDK Version: {}", config->firebaseSDKVersion);

    modules.dataRemote = std::make_unique<FirebaseRemoteConfigModule>(
        Json(), *modules.setUpFirebase, DataNormal(), config->isTestRemoteConfig, config->GetRemoteConfigs());
    SetPushCustomEventFirebase();
    Log::Warning("Firebase Remote Config SDK Version: {}", config->firebaseRemoteSDKVersion);

    RequestCMP();
    InitAnalyticAndSetupAbTest();
}

void ServicesController::InitSinks() {
    using Flags = AdjustAnalyticEventConfig::PlatformParam;
    const AdjustAnalyticEventConfig noRows;
    const AdjustAnalyticEventConfig& table = config->adjustEventConfig ? *config->adjustEventConfig : noRows;
    ServiceModules& modules = Modules();

    auto firebase = std::make_unique<FirebaseAnalyticModule>(
        *modules.setUpFirebase, table.GetListEventWhere(&Flags::isPushEventFirebase, false));
    auto adjust = std::make_unique<AdjustAnalyticModule>();
    adjust->DictEvent = table.GetDictEvent();
    adjust->SetListEventRev(table.GetListEventWhere(&Flags::isAdjustRev, true));
    // The raw pointers are taken before the moves below, which leave the local unique_ptrs null.
    // They own nothing: listAnalytics keeps the sinks alive, so removing one from the list would
    // leave its pointer dangling.
    modules.firebaseAnalytic = firebase.get();
    modules.adjustAnalytic = adjust.get();

    modules.listAnalytics.push_back(std::make_unique<AnalyticEventMock>());
    modules.listAnalytics.push_back(std::make_unique<FBAnalyticEvent>());
    modules.listAnalytics.push_back(std::move(firebase));
    modules.listAnalytics.push_back(std::move(adjust));
}

void ServicesController::SetPushCustomEventFirebase() {
    // Without a remoteCustomEventFirebase entry the sink keeps its own setting. With one, the
    // fallback is true, and the negation turns that into "not disabled".
    if (const auto& entry = config->remoteCustomEventFirebase)
        Modules().firebaseAnalytic->SetIsDisable(!DataRemote()->GetBool(entry->keyName, true));
}

void ServicesController::InitAnalyticAndSetupAbTest() {
    for (const auto& sink : Modules().listAnalytics) {
        sink->Init();
        sink->Init(config->adjustEventConfig.get());
    }
    config->SetActiveAbByVersion();
    for (const auto& test : config->abTestConfigs)
        SetUpAbTest(test.get());
}

void ServicesController::SetUpAbTest(const ABTestConfig* test, bool isNewInstall) {
    if (!test)
        return Log::Error("AB Test config is null");
    ABTest()->SetUpTest(*test, isNewInstall, [&](const std::string& variantName) {
        Log::Info("AB Test event:{}", variantName);
        const std::optional<int> version = VersionOf(variantName);
        if (!version)
            Log::Error("Version Ab is not a number");
        // A name without a readable number still sends its event, with 1 as the value;
        // "AB_20240107_v580" sends 580.
        Log::Warning("AbTest event value:{}", version.value_or(1));
        PushEvent(test->KeyName, static_cast<float>(version.value_or(1)), {{"version", variantName}});
        SetUserProperty("AB_Version", variantName);
    });
}

void ServicesController::RequestCMP() {
    // In the editor the consent chain stops here, which leaves the ads and Facebook mocks in
    // place.
    if (Device::IsEditor())
        return;
    const std::string testId = Preferences::GetString(CMP_DEVICE_HASHED_ID);
    Log::Warning("CMP Test Id:{}", testId);
    Sdk::ConsentRequest request;
    if (!IsBlank(testId)) {
        Log::Warning("Enable CMP Test");
        request.isDebugGeographyEea = true;
        request.testDeviceHashedIds = {testId};
    }
    // The routine polls the consent state and the callbacks only change that state, so it does not
    // matter which of them gets there first.
    StartRoutine(CheckConsentStatus());
    Consent().UpdateConsentInfo(request, [this](const std::string& error) { OnConsentInfoUpdated(error); });
}

void ServicesController::OnConsentInfoUpdated(const std::string& error) {
    // No error and no form is a normal outcome: the wait ends with an empty message, which
    // EndConsentWait does not log.
    if (error.empty() && Consent().IsFormAvailable())
        LoadForm();
    else
        EndConsentWait(error);
}

void ServicesController::LoadForm() {
    Consent().LoadForm([this](const std::string& loadError) {
        if (!loadError.empty() || Consent().Status() != Sdk::ConsentStatus::Required)
            return EndConsentWait(loadError);
        Consent().ShowForm([this](const std::string& showError) {
            // A form that reports no error sets no flag here. CheckConsentStatus then goes on once
            // the status reads Obtained.
            if (!showError.empty())
                EndConsentWait(showError);
        });
    });
}

void ServicesController::EndConsentWait(const std::string& error) {
    if (!error.empty())
        Log::Error("{}", error);
    m_IsCMPDontShow = true;
}

Routine ServicesController::CheckConsentStatus() {
    // The loop ends on consent or on m_IsCMPDontShow, so a reported error or an unneeded form lets
    // the services start as well. If either already holds, no frame is waited.
    while (!m_IsCMPDontShow && Consent().Status() != Sdk::ConsentStatus::Obtained)
        co_await Wait::NextFrame();
    InitSDKAfterATT(true);
}

void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
    Modules().adjustAnalytic->InitAdjust(config->adjustConfig.androidID, config->adjustConfig.iosID);
    Modules().setUpFacebook = std::make_unique<SetUpFacebookModule>();
    // The callback ignores the result flag: tracking is set and FACEBOOK_LOADED is raised after a
    // failed set-up too. The ads below do not wait for it.
    Modules().setUpFacebook->Init([this, isHaveIDFA](bool) {
        Sdk::Installed().Social().SetAdvertiserTracking(isHaveIDFA);
        RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
    });
    InitAdsAfterGDPR();
}

void ServicesController::InitAdsAfterGDPR() {
    auto ads = std::make_unique<ApplovinModule>();
    const auto onInitialized = [this](bool isSuccess) {
        if (isSuccess)
            RaiseInitEvent(EventList::Service::INIT_AD_DONE);
    };
    ads->Init(config->ApplovinConfig, config->AmazonConfig, true, true, onInitialized,
              [this](const auto& name, float value, auto params) { PushEvent(name, value, params); });
    ads->onAdRevenueAction = std::bind_front(&ServiceData::OnAdRevenue, Modules().serviceData);
    // Puts the real ad service in place of AdsMock. The local pointer is null after this, hence
    // Ads() below.
    Modules().ads = std::move(ads);
    Log::Info("Ads:ApplovinModule");
    Ads()->SetOnClick(AdsEnum::BANNER_BOTTOM, [this] { PushEvent("click_banner_ads"); });
    RequestUserIdfa();
}

} // namespace Vorn
