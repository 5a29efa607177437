/*
 * Holds events and user properties while the service is starting, then sends them on the next
 * flush. Ready events pass the ignore list and the once-per-install check, then have their name
 * and parameter types adapted before logging.
 */
#include "services/analytics/sinks/FirebaseAnalyticModule.h"

#include "engine/base/Log.h"
#include "sdk/IAnalyticsSdk.h"
#include "sdk/Suite.h"
#include "services/analytics/ISetUpSdkService.h"

#include <algorithm>

namespace Vorn {
namespace {

// "level-up 2" becomes "level_up_2"; other characters stay.
std::string ToServiceName(std::string name) {
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == '-'; }, '_');
    return name;
}

// Whole numbers become 64-bit integers and fractions become doubles; other types pass unchanged.
template <class T>
Sdk::ParamValue Widen(const T& value) {
    if constexpr (std::is_integral_v<T>)
        return std::int64_t{value};
    else if constexpr (std::is_floating_point_v<T>)
        return double{value};
    else
        return value;
}

} // namespace

void FirebaseAnalyticModule::PushCachedEvents() {
    if (IsDisable() || !m_FirebaseSDK.IsReady())
        return;
    ReplayCache("Push Firebase Cached Events: ");
    if (m_CacheSetProperty.empty())
        return;
    Log::Info("Set Firebase Cached Property: {}", m_CacheSetProperty.size());
    // The map is emptied first, as SetUserProperty may write to it.
    for (const auto& [name, property] : std::exchange(m_CacheSetProperty, {}))
        SetUserProperty(name, property);
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const Sdk::EventParams& params) {
    if (IsDisable())
        return;
    // Comes before the unique check: an event marked as sent while only cached would be rejected
    // on its replay.
    if (!m_FirebaseSDK.IsReady()) {
        Log::Info("Push Firebase Event Failed: {}", eventName);
        Cache({eventName, value, params});
        return;
    }
    // Ignored names are tested first, so they are not recorded as sent.
    if (std::ranges::count(m_ListIgnoredEvent, eventName) > 0 ||
        CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase))
        return;

    // An int "level" parameter replaces the value: value 1 with level 12 sends 12. A level of
    // another type leaves it alone.
    if (const int* level = std::get_if<int>(params.Find("level")))
        value = static_cast<float>(*level);
    Sdk::EventParams sent{{"value", double{value}}, {"currency", "USD"}};
    for (const auto& [key, param] : params)
        sent.Set(key, std::visit([](const auto& typed) { return Widen(typed); }, param));
    Log::Info("Push Firebase Event: {}, {}", eventName, value);
    Sdk::Installed().Analytics().LogEvent(ToServiceName(eventName), sent);
}

// While the service is not ready, only the latest value for each name is kept.
void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsDisable())
        return;
    if (m_FirebaseSDK.IsReady())
        Sdk::Installed().Analytics().SetUserProperty(name, property);
    else
        m_CacheSetProperty[name] = property;
}

} // namespace Vorn
