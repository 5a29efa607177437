/*
 * Passes events to the social SDK, or caches them until a later flush finds it initialised.
 */
#include "services/analytics/sinks/FBAnalyticEvent.h"

#include "engine/base/Log.h"
#include "sdk/ISocialSdk.h"
#include "sdk/Suite.h"

namespace Vorn {

void FBAnalyticEvent::PushCachedEvents() {
    // Tested before replaying, since PushEvent would otherwise put each event straight back into
    // the cache.
    if (!IsDisable() && Sdk::Installed().Social().IsInitialized())
        ReplayCache("Push Facebook CachedEvents: ");
}

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const Sdk::EventParams& params) {
    if (IsDisable())
        return;
    Sdk::ISocialSdk& social = Sdk::Installed().Social();
    if (!social.IsInitialized()) {
        Log::Info("Push Facebook Event Failed: {}", eventName);
        // Keeps the original value and parameters, so the replay sends the same event.
        Cache({eventName, value, params});
        return;
    }
    Log::Info("Push Facebook Event: {}, {}", eventName, value);
    social.LogAppEvent(eventName, value, params);
}

} // namespace Vorn
