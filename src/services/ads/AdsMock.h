/*
 * Stands in for a real ad service and answers requests through `AdsStateData::SafeInvoke`, so
 * callers get their callbacks on the main thread as usual. The constructor's flag decides the load
 * results, but has no effect on shows.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "services/ads/AdsStateData.h"

namespace Vorn {

/// The ad service before consent and in the editor. It shows nothing, yet answers every show as watched.
class AdsMock : public IAdsService {
public:
    explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum) const override { return "AdsMock"; }
    bool IsAcceptGDPR() const override { return true; }
    void SetOnClick(AdsEnum, Action) override {}
    bool IsLoaded(AdsEnum) const override { return m_IsTestLoaded; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) const override { return 0; }
    // Converts 50 density-independent units to pixels, with 160 dpi as the base: a 320 dpi screen
    // gives 100.
    float GetBannerHeight() const override { return Screen::Dpi() / 160 * 50; }

    void Load(AdsEnum, AdsCallback loadCallback) override {
        AdsStateData::SafeInvoke(std::move(loadCallback), m_IsTestLoaded ? AdsEventArgs::DONE : AdsEventArgs::FAIL);
    }

    void Show(AdsEnum, AdsCallback showCallback) override {
        AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE_NO_SKIP);
    }

private:
    bool m_IsTestLoaded;
};

} // namespace Vorn
