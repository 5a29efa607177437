/*
 * Holds ad ids per platform, picks the one for an ad type and maps the records' fields for
 * `Describe`.
 */
#include "services/ads/AdsConfig.h"

#include "engine/base/Record.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"

namespace Vorn {

const std::string& AdsPlatformConfig::UnitOf(AdsEnum adsType) const {
    // Whatever is neither banner nor interstitial gets the reward id.
    return IsBanner(adsType) ? bannerID : adsType == AdsEnum::INTERSTITIAL ? interstitialID : rewardID;
}

void AdsPlatformConfig::Describe(Fields& fields) {
    FIELDS(fields, appID, interstitialID, bannerID, rewardID);
}

const AdsPlatformConfig& AdsConfig::TrimRunningPlatform() {
    // The returned reference points into this config, so it must not outlive it. Platforms other
    // than Android use the iOS ids.
    AdsPlatformConfig& ids = Device::GetPlatform() == DevicePlatform::Android ? android : ios;
    for (std::string* id : {&ids.appID, &ids.interstitialID, &ids.bannerID, &ids.rewardID})
        *id = std::string(Trim(*id));
    return ids;
}

void AdsConfig::Describe(Fields& fields) {
    FIELDS(fields, android, ios);
}

void EcpmAdConfig::Describe(Fields& fields) {
    FIELDS(fields, adsConfig, Ecpm);
}

} // namespace Vorn
