#pragma once

#include "sdk/IBiddingSdk.h"
#include "sdk/IMediationSdk.h"
#include "services/ResultCallback.h"
#include "services/ServiceData.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsStateData.h"

#include <optional>

namespace Vorn {

/// The ad service of a device: it drives the mediation service, asks for a pre-bid before every banner and before the
/// first ad of each full-screen format, and reports every paid impression.
class ApplovinModule : public IAdsService, private Sdk::IMediationListener {
public:
    /// A preference: not 0 makes the mediation service log everything.
    static constexpr char APPLOVIN_VERBOSE_LOGGING[] = "APPLOVIN_VERBOSE_LOGGING";

    std::function<void(AdsEnum, float revenue)> onAdRevenueAction;

    ~ApplovinModule() override;

    /// With a blank mediation key nothing starts and `afterInitCallback` is never called.
    void Init(AdsConfig& adsConfig, AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
              ResultCallback afterInitCallback, PushEventAction pushEventAction);

    std::string GetInfo(AdsEnum adsType) const override;
    bool IsAcceptGDPR() const override { return m_IsAcceptConsent; }
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum, Action) override {}
    bool IsLoaded(AdsEnum adsType) const override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum) const override { return 0; }
    float GetBannerHeight() const override;

    bool IsFullAdsLoaded() const { return IsReady(m_FullAdsState); }
    bool IsRewardLoaded() const { return IsReady(m_RewardAdsState); }
    void ResetLoadCount() { m_FullAdsState.reloadCount = m_RewardAdsState.reloadCount = 0; }
    static Sdk::BannerPosition ConvertBannerPos(AdsEnum bannerPos);

private:
    struct FullScreenFormat : AdsStateData {
        FullScreenFormat(AdsEnum type, Sdk::AdFormat sdkFormat) : adsType(type), format(sdkFormat) {}

        AdsEnum adsType;
        Sdk::AdFormat format;
        int reloadCount = 0; ///< after failed loads, over the whole run
        bool isFirstLoad = true;
    };

    FullScreenFormat& StateOf(AdsEnum adsType) {
        return adsType == AdsEnum::REWARD ? m_RewardAdsState : m_FullAdsState;
    }
    bool IsReady(const FullScreenFormat& ad) const;
    Sdk::IBiddingSdk::RequestId PreBid(AdsEnum adsType, Action then);
    void LoadBannerAds(AdsEnum adsType, AdsCallback callback);
    /// Answers at once when an interstitial is ready.
    void LoadFullAds(AdsCallback callback);
    /// When an ad is ready already, the callback waits for the next load.
    void LoadRewardAds(AdsCallback callback) { LoadFullScreen(m_RewardAdsState, std::move(callback)); }
    void LoadFullScreen(FullScreenFormat& ad, AdsCallback callback);

    void OnAdEvent(Sdk::AdFormat format, Sdk::AdEvent event, const std::string& error) override;
    void OnFullScreenEvent(FullScreenFormat& ad, Sdk::AdEvent event);
    void OnAdRevenuePaid(const Sdk::AdImpression& impression) override;

    AdsPlatformConfig m_Config;
    AdsPlatformConfig m_AmazonConfig;
    PushEventAction m_PushEventAction;
    std::string m_CountryCode;
    bool m_IsAutoReload = false;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    FullScreenFormat m_FullAdsState{AdsEnum::INTERSTITIAL, Sdk::AdFormat::Interstitial};
    FullScreenFormat m_RewardAdsState{AdsEnum::REWARD, Sdk::AdFormat::Rewarded};
    std::optional<Sdk::IBiddingSdk::RequestId> m_BannerAdRequest;
};

} // namespace Vorn
