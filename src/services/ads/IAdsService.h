#pragma once

#include "core/Vorn.h"
#include "engine/base/Action.h"

#include <functional>
#include <string>

namespace Vorn {

enum class AdsEnum { BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD };

constexpr bool IsBanner(AdsEnum adsType) {
    return adsType < AdsEnum::INTERSTITIAL;
}

/// The result of loading or showing an ad. Only a success that is not skipped earns a reward.
struct AdsEventArgs {
    const char* message = "";
    bool isSuccess = false;
    bool isSkip = true;

    static const AdsEventArgs FAIL, FAIL_NO_ID, FAIL_NOT_LOADED, DONE, DONE_SKIP, DONE_NO_SKIP;
};

inline constexpr AdsEventArgs AdsEventArgs::FAIL{};
inline constexpr AdsEventArgs AdsEventArgs::FAIL_NO_ID{.message = "Empty ads ID"};
inline constexpr AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{};
inline constexpr AdsEventArgs AdsEventArgs::DONE{.isSuccess = true};
inline constexpr AdsEventArgs AdsEventArgs::DONE_SKIP{.isSuccess = true};
inline constexpr AdsEventArgs AdsEventArgs::DONE_NO_SKIP{.isSuccess = true, .isSkip = false};

/// May be empty. Always runs on the main thread.
using AdsCallback = std::function<void(const AdsEventArgs&)>;

/// A source of banners, interstitials and rewarded ads.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// Describes the service for that format; empty when it does not serve it.
    virtual std::string GetInfo(AdsEnum adsType) const = 0;
    virtual bool IsAcceptGDPR() const = 0;
    virtual void Load(AdsEnum adsType, AdsCallback loadCallback) = 0;
    /// A rewarded ad that is closed before its reward gives no answer.
    virtual void Show(AdsEnum adsType, AdsCallback showCallback) = 0;
    virtual void SetOnClick(AdsEnum adsType, Action clickCallback) = 0;
    virtual bool IsLoaded(AdsEnum adsType) const = 0;
    /// Banners only.
    virtual void Hide(AdsEnum adsType) = 0;
    /// Expected revenue per thousand impressions.
    virtual double GetEcpm(AdsEnum adsType) const = 0;
    /// In screen pixels.
    virtual float GetBannerHeight() const = 0;
};

} // namespace Vorn
