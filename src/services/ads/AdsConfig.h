#pragma once

#include "core/Vorn.h"
#include "services/ads/IAdsService.h"

#include <string>

namespace Vorn {

/// An ad service's ids on one platform.
struct AdsPlatformConfig {
    std::string appID;
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;

    const std::string& UnitOf(AdsEnum adsType) const;
    void Describe(Fields& fields);
};

struct AdsConfig {
    AdsPlatformConfig android;
    AdsPlatformConfig ios;

    /// The ids of the running platform, trimmed in place.
    const AdsPlatformConfig& TrimRunningPlatform();
    void Describe(Fields& fields);
};

using AmazonConfig = AdsConfig;

struct OguryAdsPlatformConfig : AdsPlatformConfig {
    std::string thumbnailID;
};

struct OguryAdsConfig {
    OguryAdsPlatformConfig android;
    OguryAdsPlatformConfig ios;
};

/// The ids of one price floor of a waterfall.
struct EcpmAdConfig {
    AdsConfig adsConfig;
    double Ecpm = 0;

    void Describe(Fields& fields);
};

} // namespace Vorn
