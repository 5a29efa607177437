/*
 * Loads the service settings with their side tables into one object, then answers what depends on
 * the platform: which tests apply, which version entry counts and which test is active. Load fills
 * the combined test list before the split by platform, which is handed this config.
 * GetRemoteConfigs and GetEcpmAdsWaterfall may change the stored lists and return references to
 * them.
 */
#include "services/ServicesConfig.h"

#include "core/config/ConfigFile.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "zoomjam/choice/RemoteConfig.h"

#include <algorithm>

namespace Vorn {

void ServicesConfig::VersionConfig::Describe(Fields& fields) {
    FIELDS(fields, version, abTest);
}

void ServicesConfig::PlatformConfig::Describe(Fields& fields) {
    FIELDS(fields, androidID, iosID);
}

void ServicesConfig::Hosts::Describe(Fields& fields) {
    FIELDS(fields, time, location, trackingReport);
}

void ServicesConfig::Describe(Fields& fields) {
    FIELDS(fields, isVersionByPlatform, platform, versionAndroid, versionIOS, IsNoAds, ApplovinConfig, AmazonConfig,
           adjustConfig, isTestRemoteConfig, emailSupport, supportLogKey, privacyPolicy, hosts, firebaseSDKVersion,
           firebaseRemoteSDKVersion);
    OPTIONAL_FIELDS(fields, EcpmAds, remoteCustomEventFirebase, remoteConfigs);
    // Case matters here: "iOS" does not meet this condition, although GetPlatformVersion accepts
    // it.
    fields.Require(platform == "android" || platform == "ios", "platform", "must be android or ios");
    fields.Require(supportLogKey.size() == 32, "supportLogKey", "must be 32 characters long");
}

std::shared_ptr<ServicesConfig> ServicesConfig::Load() {
    auto config = LoadConfig<ServicesConfig>(NAME);

    ListAbTestConfig tests;
    LoadConfig("ab_tests", tests);
    config->abTestConfigs = tests.abTests;
    // Both optionals need a value before the split, which passes over an empty one.
    config->abTestConfigsAndroid.emplace();
    config->abTestConfigsIOS.emplace();
    config->SetSplitAbTestConfigs();

    const auto remote = LoadConfig<RemoteConfig>("remote");
    config->remoteConfigs.insert(config->remoteConfigs.begin(), {remote->hardLevelData, remote->hardLevelPosition,
                                                                 remote->hardLevelSeed, remote->customUniqueEvent});

    config->adjustEventConfig = LoadConfig<AdjustAnalyticEventConfig>(AdjustAnalyticEventConfig::NAME);
    LoadConfig(UserLocationIP::COUNTRY_REGION_DB, config->regionTable);
    return config;
}

const std::vector<RemoteConfigData>& ServicesConfig::GetRemoteConfigs() {
    // The entry is compared by value, so a repeated call finds it and adds nothing. Adding it can
    // move the elements, which invalidates references taken into the list earlier.
    if (remoteCustomEventFirebase && std::ranges::count(remoteConfigs, *remoteCustomEventFirebase) == 0)
        remoteConfigs.push_back(*remoteCustomEventFirebase);
    return remoteConfigs;
}

ABTestList ServicesConfig::GetListAbTestConfig() const {
    if (!isVersionByPlatform)
        return abTestConfigs;
    if (abTestConfigsAndroid && platform == "android")
        return abTestConfigsAndroid->abTests;
    if (abTestConfigsIOS && platform == "ios")
        return abTestConfigsIOS->abTests;
    // Serves a config that has no split list for its platform: the list is built for this call and
    // not kept.
    ListAbTestConfig list;
    list.SetFromServicesConfig(*this, platform);
    return list.abTests;
}

void ServicesConfig::SetActiveAbByVersion() {
    if (!isVersionByPlatform)
        return;
    // Sets every test, so those with another key are switched off; when no key matches, none stays
    // active.
    for (const auto& test : abTestConfigs)
        test->IsActive = test->KeyName == GetPlatformVersion().abTest;
}

const ServicesConfig::VersionConfig& ServicesConfig::GetPlatformVersion(const std::string& platformName) const {
    // Case is ignored, and any name other than ios, even an empty one, gets the Android entry.
    return ToLower(platformName) == "ios" ? versionIOS : versionAndroid;
}

void ServicesConfig::SetSplitAbTestConfigs() {
    if (abTestConfigsAndroid)
        abTestConfigsAndroid->SetFromServicesConfig(*this, "android");
    if (abTestConfigsIOS)
        abTestConfigsIOS->SetFromServicesConfig(*this, "ios");
}

const std::vector<EcpmAdConfig>& ServicesConfig::GetEcpmAdsWaterfall() {
    // Stable, so equal prices keep their order: 2, 5, 2 becomes 5 and then the two 2s as they
    // stood.
    std::ranges::stable_sort(EcpmAds, std::greater(), &EcpmAdConfig::Ecpm);
    return EcpmAds;
}

void ServicesConfig::OpenPrivacyPolicy() const {
    if (!IsBlank(privacyPolicy))
        Device::OpenAddress(privacyPolicy);
}

} // namespace Vorn
