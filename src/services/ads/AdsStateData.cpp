/*
 * Hands ad results to the waiting callbacks through the main thread queue, dropping empty
 * callbacks on the way.
 */
#include "services/ads/AdsStateData.h"

#include "engine/base/Log.h"
#include "engine/scene/Global.h"
#include "engine/scene/MainThreadQueue.h"

#include <utility>

namespace Vorn {

void AdsStateData::DebugLog(const std::string& text) {
    Log::Info("{}", text);
}

void AdsStateData::AnswerLoad(const AdsEventArgs& result) {
    SafeInvoke(std::exchange(onLoad, nullptr), result);
}

void AdsStateData::AnswerShow(const AdsEventArgs& result) {
    SafeInvoke(std::exchange(onShow, nullptr), result);
}

void AdsStateData::SafeInvoke(AdsCallback callback, const AdsEventArgs& result) {
    // The result is captured by value, because the queue may run this after the caller's reference
    // has ended.
    if (callback)
        SafeInvoke([callback = std::move(callback), result] { callback(result); });
}

void AdsStateData::SafeInvoke(Action callback) {
    if (callback)
        Global<MainThreadQueue>().RunOrPost(std::move(callback));
}

} // namespace Vorn
