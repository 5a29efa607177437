#pragma once

#include "engine/base/Signal.h"
#include "sdk/IMediationSdk.h"
#include "sdk/local/LocalService.h"

#include <map>
#include <optional>

namespace Sdk::Local {

/// Fills every ad slot with a house ad. It keeps the state of the ads; the house cards in the scene show that state
/// and tell it what the player does.
class LocalMediation : public IMediationSdk, public LocalService {
public:
    /// The banner's share of the screen's height.
    static constexpr float BANNER_SHARE = 1.f / 16;

    struct Banner {
        std::string adUnitId;
        BannerPosition position = BannerPosition::BottomCenter;
        unsigned background = 0;
        bool isLoaded = false;
        bool isWanted = false;

        bool IsVisible() const { return isLoaded && isWanted; }
    };

    Engine::Signal<> onBannerChanged;
    /// A full-screen ad opened or closed.
    Engine::Signal<> onShowingChanged;

    using LocalService::LocalService;

    void Initialize(const std::string& sdkKey, std::function<void(const MediationInfo&)> onInitialized) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetVerboseLogging(bool isVerbose) override { m_IsVerbose = isVerbose; }
    void SetHasUserConsent(bool hasConsent) override { m_HasConsent = hasConsent; }
    void SetListener(IMediationListener* listener) override { m_Listener = listener; }
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackground(const std::string& adUnitId, unsigned rgba) override;
    void SetBannerVisible(const std::string& adUnitId, bool isVisible) override;
    float AdaptiveBannerHeight() const override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    const Banner& GetBanner() const { return m_Banner; }
    /// The format of the full-screen ad that is open.
    std::optional<AdFormat> Showing() const { return m_Showing; }
    /// From 0 to 1: how much of the time that earns the reward the open ad has run.
    float RewardProgress() const;
    float RewardSeconds() const { return m_Settings.rewardSeconds; }
    /// The reward comes now rather than when the time is up, so that the game does not move on behind the ad.
    void CloseAd();
    /// What the unit's requests carry: the keys that were set, and their values.
    const std::map<std::string, std::string>& ExtraParameters(const std::string& adUnitId) {
        return m_Extras[adUnitId];
    }

private:
    void FinishLoad(AdFormat format, const Engine::Action& onFilled);
    void ChangeBanner(bool Banner::*flag, bool value);
    void Report(AdFormat format, AdEvent event, const std::string& error = {});
    void PayFor(AdFormat format, const std::string& adUnitId);

    IMediationListener* m_Listener = nullptr;
    bool m_IsInitialized = false;
    bool m_IsVerbose = false;
    bool m_HasConsent = false;
    Banner m_Banner;
    /// The unit of each format's loaded ad.
    std::map<AdFormat, std::string> m_Ready;
    std::map<std::string, std::map<std::string, std::string>> m_Extras;
    std::optional<AdFormat> m_Showing;
    double m_ShownAt = 0;
};

} // namespace Sdk::Local
