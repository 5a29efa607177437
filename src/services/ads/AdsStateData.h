#pragma once

#include "services/ads/IAdsService.h"

namespace Vorn {

/// Where one full-screen format stands, and who waits for its results.
struct AdsStateData {
    AdsCallback onLoad;
    AdsCallback onShow;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;

    void Reset() { isLoading = isLoaded = isWaitToShow = false; }
    static void DebugLog(const std::string& text);
    /// Each answers whoever waits, once. The slot is free again before the callback runs.
    void AnswerLoad(const AdsEventArgs& result);
    void AnswerShow(const AdsEventArgs& result);

    /// Runs the callback on the main thread: at once when called there, otherwise at the next frame.
    static void SafeInvoke(AdsCallback callback, const AdsEventArgs& result);
    static void SafeInvoke(Action callback);
};

} // namespace Vorn
