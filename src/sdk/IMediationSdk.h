#pragma once

#include <functional>
#include <string>

namespace Sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };
enum class ConsentDialogState { Undetermined, Applies, DoesNotApply };
enum class AdEvent { Loaded, LoadFailed, DisplayFailed, RewardReceived, Hidden, Clicked, Expanded, Collapsed };

/// What the mediation service found out about this device while it started.
struct MediationInfo {
    ConsentDialogState consentDialogState = ConsentDialogState::Undetermined;
    std::string countryCode;
};

/// One paid showing of an ad.
struct AdImpression {
    double revenue = 0; ///< US dollars.
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adFormat;
};

class IMediationListener {
public:
    /// `error` names the cause of the two failure events and is empty otherwise.
    virtual void OnAdEvent(AdFormat format, AdEvent event, const std::string& error) = 0;
    virtual void OnAdRevenuePaid(const AdImpression& impression) = 0;

protected:
    ~IMediationListener() = default;
};

/// The ad-mediation service: one banner, one interstitial and one rewarded ad, each named by its ad unit id.
/// Every request is answered later, through the listener.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    /// May be called more than once; every call is answered, unless the service cannot start.
    virtual void Initialize(const std::string& sdkKey, std::function<void(const MediationInfo&)> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    /// The listener is not owned; it must be replaced by null before it goes away.
    virtual void SetListener(IMediationListener* listener) = 0;
    /// Goes out with the ad unit's next request.
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, unsigned rgba) = 0;
    virtual void SetBannerVisible(const std::string& adUnitId, bool isVisible) = 0;
    /// For a banner as wide as the screen, in density-independent units.
    virtual float AdaptiveBannerHeight() const = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
};

} // namespace Sdk
