/*
 * Runs banners, interstitials and rewarded ads through the mediation SDK, with optional bids from
 * a second SDK. `Init` must finish before anything loads or shows: until its callback sets
 * `m_IsInit`, both requests are answered with a failure. A load goes either straight to mediation
 * or through a bid whose answer is handed over first. Full-screen formats keep their callbacks and
 * flags in their own state, while banners are answered at once.
 */
#include "services/ads/ApplovinModule.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "sdk/Suite.h"

namespace Vorn {
namespace {

constexpr unsigned OPAQUE_WHITE = 0xffffffff;

Sdk::IMediationSdk& Mediation() {
    return Sdk::Installed().Mediation();
}

void LogIds(const char* service, const char* appLabel, const AdsPlatformConfig& ids) {
    Log::Warning("{} {}:{}", service, appLabel, ids.appID);
    Log::Warning("{} Banner ID:{}", service, ids.bannerID);
    Log::Warning("{} Inter ID:{}", service, ids.interstitialID);
    Log::Warning("{} Reward ID:{}", service, ids.rewardID);
}

} // namespace

ApplovinModule::~ApplovinModule() {
    // The SDK holds a plain pointer to this object, so it must be cleared before the object goes.
    // It was set only if initialization finished.
    if (m_IsInit)
        Mediation().SetListener(nullptr);
}

void ApplovinModule::Init(AdsConfig& adsConfig, AmazonConfig& amazonConfig, bool isAcceptConsent, bool isAutoReload,
                          ResultCallback afterInitCallback, PushEventAction pushEventAction) {
    m_Config = adsConfig.TrimRunningPlatform();
    m_AmazonConfig = amazonConfig.TrimRunningPlatform();
    m_IsAcceptConsent = isAcceptConsent;
    m_IsAutoReload = isAutoReload;
    m_PushEventAction = std::move(pushEventAction);
    LogIds("Applovin", "App ID", m_Config);
    LogIds("Amazon", "AppID", m_AmazonConfig);

    // Bidding depends on its own app id, so a blank one skips this step and mediation still
    // starts.
    if (!m_AmazonConfig.appID.empty()) {
        Sdk::Installed().Bidding().Initialize({.appId = m_AmazonConfig.appID,
                                               .mraidPolicy = "CUSTOM",
                                               .mraidVersions = {"1.0", "2.0", "3.0"},
                                               .adNetwork = "MAX"});
    }
    if (m_Config.appID.empty())
        return;
    if (Preferences::GetInt(APPLOVIN_VERBOSE_LOGGING, 0) != 0)
        Mediation().SetVerboseLogging(true);
    Mediation().Initialize(m_Config.appID, [this, afterInitCallback](const Sdk::MediationInfo& info) {
        m_IsInit = true;
        m_CountryCode = info.countryCode;
        Mediation().SetHasUserConsent(true);
        // The listener is in place before the reply, so a load started from `afterInitCallback`
        // can already report its events.
        Mediation().SetListener(this);
        Reply(afterInitCallback, true);
    });
}

std::string ApplovinModule::GetInfo(AdsEnum adsType) const {
    // Relies on the enum's order: types after `REWARD` have no unit here and get the service name.
    return adsType <= AdsEnum::REWARD ? m_Config.UnitOf(adsType) : "ApplovinAds";
}

void ApplovinModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    if (!m_IsInit)
        return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL);
    if (m_Config.UnitOf(adsType).empty())
        return AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);

    // Holds its own copy of the callback, because a bid may answer after `Load` has returned.
    const Action load = [this, adsType, loadCallback] {
        if (IsBanner(adsType))
            LoadBannerAds(adsType, loadCallback);
        else if (adsType == AdsEnum::INTERSTITIAL)
            LoadFullAds(loadCallback);
        else
            LoadRewardAds(loadCallback);
    };
    // Without a bid slot the load starts directly, and `isFirstLoad` keeps its value because the
    // `&&` below stops before the exchange.
    const bool hasBidSlot = !m_AmazonConfig.UnitOf(adsType).empty();
    if (hasBidSlot && IsBanner(adsType)) {
        // The previous banner's request is released before its id is overwritten, as nothing else
        // here keeps that id.
        if (m_BannerAdRequest)
            Sdk::Installed().Bidding().DestroyRequest(*m_BannerAdRequest);
        m_BannerAdRequest = PreBid(adsType, load);
    } else if (hasBidSlot && std::exchange(StateOf(adsType).isFirstLoad, false)) {
        PreBid(adsType, load);
    } else {
        load();
    }
}

Sdk::IBiddingSdk::RequestId ApplovinModule::PreBid(AdsEnum adsType, Action then) {
    const bool isVideo = !IsBanner(adsType);
    // Full-screen bids ask for a 320 by 480 video, banner bids for 320 by 50 without video.
    const Sdk::BidRequest request{m_AmazonConfig.UnitOf(adsType), 320, isVideo ? 480 : 50, isVideo};
    return Sdk::Installed().Bidding().RequestBid(request, [unit = m_Config.UnitOf(adsType), then](const auto& bid) {
        // The bid text must be set before `then` starts the load it belongs to. A failed bid
        // passes its error on and the load still runs, so bidding never blocks an ad.
        Mediation().SetLocalExtraParameter(unit, bid.isSuccess ? "amazon_ad_response" : "amazon_ad_error", bid.text);
        then();
    });
}

void ApplovinModule::LoadBannerAds(AdsEnum adsType, AdsCallback callback) {
    Mediation().CreateBanner(m_Config.bannerID, ConvertBannerPos(adsType));
    Mediation().SetBannerBackground(m_Config.bannerID, OPAQUE_WHITE);
    // DONE means the banner was created, not that an ad has filled it.
    AdsStateData::SafeInvoke(std::move(callback), AdsEventArgs::DONE);
}

void ApplovinModule::LoadFullAds(AdsCallback callback) {
    LoadFullScreen(m_FullAdsState, std::move(callback));
    // Not loading after the call above, yet ready, means that the ad was there before and no new
    // load was started. No load event would follow, so the callback is answered here.
    if (!m_FullAdsState.isLoading && IsFullAdsLoaded())
        m_FullAdsState.AnswerLoad(AdsEventArgs::DONE);
}

void ApplovinModule::LoadFullScreen(FullScreenFormat& ad, AdsCallback callback) {
    // The slot holds one callback: a caller arriving during a load replaces the one before it.
    ad.onLoad = std::move(callback);
    if (ad.isLoading || IsReady(ad))
        return;
    // Must come before `isLoading` is set, since it clears that flag too.
    ad.Reset();
    ad.isLoading = true;
    Mediation().Load(ad.format, m_Config.UnitOf(ad.adsType));
}

void ApplovinModule::Show(AdsEnum adsType, AdsCallback showCallback) {
    if (!m_IsInit)
        return AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL);
    if (IsBanner(adsType)) {
        Mediation().SetBannerVisible(m_Config.bannerID, true);
        Mediation().SetBannerBackground(m_Config.bannerID, OPAQUE_WHITE);
        return AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE);
    }

    FullScreenFormat& ad = StateOf(adsType);
    const bool isReward = adsType == AdsEnum::REWARD;
    // Set before the readiness check, so for an interstitial that is not ready the flag stays set
    // until the next reset.
    ad.isWaitToShow = !isReward;
    if (!IsReady(ad)) {
        AdsStateData::SafeInvoke(std::move(showCallback),
                                 isReward ? AdsEventArgs::FAIL_NOT_LOADED : AdsEventArgs::FAIL);
        return;
    }
    // Stored before the SDK call, so the callback is in place for whatever events the show raises.
    ad.onShow = std::move(showCallback);
    Mediation().Show(ad.format, m_Config.UnitOf(adsType));
}

bool ApplovinModule::IsLoaded(AdsEnum adsType) const {
    // A banner counts as loaded once initialization is done, whether or not it was created.
    return m_IsInit && (IsBanner(adsType) || (adsType == AdsEnum::INTERSTITIAL && IsFullAdsLoaded()) ||
                        (adsType == AdsEnum::REWARD && IsRewardLoaded()));
}

bool ApplovinModule::IsReady(const FullScreenFormat& ad) const {
    // An ad that the SDK holds does not count as ready while offline: `Show` then answers with a
    // failure, and a load is requested again unless one is running.
    return Mediation().IsReady(ad.format, m_Config.UnitOf(ad.adsType)) && Device::IsInternetReachable();
}

void ApplovinModule::Hide(AdsEnum adsType) {
    if (m_IsInit && IsBanner(adsType))
        Mediation().SetBannerVisible(m_Config.bannerID, false);
}

float ApplovinModule::GetBannerHeight() const {
    const float height = Mediation().AdaptiveBannerHeight();
    // Density is relative to 160 dpi, so a height of 50 on a 320 dpi screen gives 100 pixels.
    const float density = Screen::Dpi() / 160;
    Log::Warning("GetAdaptiveBannerHeight: {}", height);
    Log::Warning("GetScreenDensity: {}", density);
    return height * density;
}

Sdk::BannerPosition ApplovinModule::ConvertBannerPos(AdsEnum bannerPos) {
    // Any value other than `BANNER_TOP` goes to the bottom.
    return bannerPos == AdsEnum::BANNER_TOP ? Sdk::BannerPosition::TopCenter : Sdk::BannerPosition::BottomCenter;
}

} // namespace Vorn
