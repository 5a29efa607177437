#pragma once

#include "services/abtest/ABTestConfig.h"
#include "services/ads/AdsConfig.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/remote/RemoteConfigData.h"
#include "services/web/UserLocationIP.h"

#include <optional>

namespace Vorn {

/// Everything the services are set up with: services.json and the tables beside it.
struct ServicesConfig {
    static constexpr char NAME[] = "services";

    struct VersionConfig {
        std::string version = "1.0.0";
        std::string abTest = "AB_20220414"; ///< the key of the test that is active in this build

        void Describe(Fields& fields);
    };

    struct PlatformConfig {
        std::string androidID;
        std::string iosID;

        void Describe(Fields& fields);
    };

    /// Scheme and host of each web service. With a blank one no request is made.
    struct Hosts {
        std::string time;
        std::string location;
        std::string trackingReport;

        void Describe(Fields& fields);
    };

    bool isVersionByPlatform = false;
    std::string platform = "android";
    VersionConfig versionAndroid;
    VersionConfig versionIOS;
    /// Every test of both platforms, oldest first.
    ABTestList abTestConfigs;
    std::optional<ListAbTestConfig> abTestConfigsAndroid;
    std::optional<ListAbTestConfig> abTestConfigsIOS;
    bool IsNoAds = false;
    AdsConfig ApplovinConfig;
    Vorn::AmazonConfig AmazonConfig;
    std::vector<EcpmAdConfig> EcpmAds;
    PlatformConfig adjustConfig;
    /// The analytics event table; may be null.
    std::shared_ptr<AdjustAnalyticEventConfig> adjustEventConfig;
    /// The remote switch of the main analytics sink.
    std::optional<RemoteConfigData> remoteCustomEventFirebase;
    bool isTestRemoteConfig = false;
    /// The entries of remote.json, then any that services.json adds.
    std::vector<RemoteConfigData> remoteConfigs;
    std::string emailSupport;
    /// The 32 characters that encrypt the records in the support log.
    std::string supportLogKey;
    std::string privacyPolicy;
    Hosts hosts;
    RegionTable regionTable;
    std::string firebaseSDKVersion;
    std::string firebaseRemoteSDKVersion;

    /// Reads the files; throws with file and field when one is wrong.
    static std::shared_ptr<ServicesConfig> Load();

    const std::vector<RemoteConfigData>& GetRemoteConfigs();
    /// The tests of the configured platform, oldest first.
    ABTestList GetListAbTestConfig() const;
    void SetActiveAbByVersion();
    const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
    const VersionConfig& GetPlatformVersion(const std::string& platformName) const;
    void SetSplitAbTestConfigs();
    /// Sorts `EcpmAds` by falling price.
    const std::vector<EcpmAdConfig>& GetEcpmAdsWaterfall();
    /// Opens the page in the browser, unless its address is blank.
    void OpenPrivacyPolicy() const;

    void Describe(Fields& fields);
};

} // namespace Vorn
