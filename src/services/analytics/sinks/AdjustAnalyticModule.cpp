/*
 * Starts the attribution SDK and forwards to it the events found in the token table. The event
 * parameters are not sent, and the value goes along only for events listed as revenue.
 */
#include "services/analytics/sinks/AdjustAnalyticModule.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "sdk/IAttributionSdk.h"
#include "sdk/Suite.h"

#include <algorithm>

namespace Vorn {

// Platforms other than Android use iosID. A blank id is logged as "null" but still passed to
// Start.
void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID) {
    const std::string& appId = Device::GetPlatform() == DevicePlatform::Android ? androidID : iosID;
    Log::Warning("Adjust AppID: {}", IsBlank(appId) ? "null" : appId);

    Sdk::IAttributionSdk& attribution = Sdk::Installed().Attribution();
    attribution.Start({.appToken = appId,
                       .isSandbox = Preferences::GetInt(ADJUST_SANDBOX, 0) == 1,
                       .isLogSuppressed = true,
                       .isPreinstallTracking = true});
    attribution.SetPartnerSharing(true);
    Log::Warning("Adjust enable third party sharing");
    Log::Warning("Adjust Version:{}", attribution.Version());
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, const Sdk::EventParams&) {
    // The unique check must stay last because it records the event as sent. Run earlier, it would
    // mark events that a disabled sink or a missing token then drops.
    if (IsDisable() || !DictEvent.contains(eventName) ||
        CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust))
        return;
    const std::string& token = DictEvent.at(eventName);
    const bool isRevenue = std::ranges::count(m_ListEventRev, eventName) > 0;
    // Other events carry no amount at all, rather than an amount of 0.
    Sdk::Installed().Attribution().TrackEvent(token, isRevenue ? std::optional<double>(value) : std::nullopt);
    Log::Info("Push Adjust Event:{}__{}{}", eventName, token, isRevenue ? fmt::format("__Rev:{}", value) : "");
}

} // namespace Vorn
