/*
 * Serves settings that can be changed remotely. The constructor indexes the known entries by key,
 * and Load fetches, keeps the fetched texts in memory and copies the known ones into the local
 * store under a prefix. Values stay text until they are read: one template tries the test or
 * fetched text, then the local copy, and the getters only choose the parser.
 */
#include "services/remote/FirebaseRemoteConfigModule.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "sdk/IRemoteConfigSdk.h"
#include "sdk/Suite.h"
#include "services/analytics/ISetUpSdkService.h"

namespace Vorn {
namespace {

std::optional<std::string> UnlessEmpty(std::string_view text) {
    // Makes an empty text count as no value, so a string read moves on to its next source.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

FirebaseRemoteConfigModule::FirebaseRemoteConfigModule(const IJsonService& json, const ISetUpSdkService& setUp,
                                                       IDataService& localData, bool isTest,
                                                       const std::vector<RemoteConfigData>& entries)
    : IDataService(json), m_FirebaseSetUp(setUp), m_LocalData(localData), m_IsTest(isTest) {
    // When two entries share a key, the later one replaces the earlier.
    for (const RemoteConfigData& entry : entries)
        m_DictData[entry.keyName] = entry;
}

bool FirebaseRemoteConfigModule::IsFirebaseReady() const {
    return m_FirebaseSetUp.IsReady();
}

std::string FirebaseRemoteConfigModule::GetConfigValue(std::string_view key) const {
    const auto known = m_DictData.find(key);
    return m_IsTest && known != m_DictData.end() ? known->second.testValue : std::string();
}

std::string FirebaseRemoteConfigModule::GetRemoteValue(std::string_view key) const {
    if (std::string testValue = GetConfigValue(key); !testValue.empty())
        return testValue;
    if (const auto known = m_DictData.find(key); known != m_DictData.end()) {
        const RemoteConfigData& entry = known->second;
        // In the editor this is false even with Android as the platform, so the iOS name is used
        // there.
        const bool isAndroid = Device::GetPlatform() == DevicePlatform::Android && !Device::IsEditor();
        // An entry without a remote name keeps the game's own key. Otherwise the view now points
        // into m_DictData, which this method does not change, so it stays valid for the lookup
        // below.
        if (const std::string& remoteKey = isAndroid ? entry.remoteKeyAndroid : entry.remoteKeyIOS; !remoteKey.empty())
            key = remoteKey;
    }
    const auto fetched = m_DictValue.find(key);
    return fetched != m_DictValue.end() ? fetched->second : std::string();
}

template <class T>
T FirebaseRemoteConfigModule::Read(std::string_view key, std::optional<T> (*parse)(std::string_view), T defaultValue) {
    // Text that does not parse counts as missing: with "abc" fetched, "7" in the local copy and a
    // default of 3, GetInt returns 7.
    if (const std::optional<T> remote = parse(GetRemoteValue(key)))
        return *remote;
    return parse(m_LocalData.GetString(GetSaveKey(key), {})).value_or(defaultValue);
}

void FirebaseRemoteConfigModule::SetString(std::string_view key, std::string_view value) {
    m_LocalData.SetString(GetSaveKey(key), value);
}

int FirebaseRemoteConfigModule::GetInt(std::string_view key, int defaultValue) {
    return Read(key, ParseInt, defaultValue);
}

bool FirebaseRemoteConfigModule::GetBool(std::string_view key, bool defaultValue) {
    return Read(key, ParseBool, defaultValue);
}

float FirebaseRemoteConfigModule::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, ParseFloat, defaultValue);
}

std::string FirebaseRemoteConfigModule::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, UnlessEmpty, std::string(defaultValue));
}

bool FirebaseRemoteConfigModule::HasKey(std::string_view key) {
    // A key that is merely listed among the entries counts too, so true does not promise a value;
    // a read may still give the default.
    return m_LocalData.HasKey(GetSaveKey(key)) || m_DictData.contains(key) || m_DictValue.contains(key);
}

void FirebaseRemoteConfigModule::Load(Action onComplete) {
    if (!IsFirebaseReady())
        return;
    // The lambda holds a bare this, so the module must outlive the fetch. The result is taken in
    // before the callback runs, so the caller can already read the new values there.
    Sdk::Installed().RemoteConfig().Fetch([this, onComplete](const Sdk::FetchResult& result) {
        TakeResult(result);
        Invoke(onComplete);
    });
}

void FirebaseRemoteConfigModule::TakeResult(const Sdk::FetchResult& result) {
    switch (result.status) {
    case Sdk::FetchStatus::Pending: return Log::Info("Latest Fetch call still pending.");
    case Sdk::FetchStatus::Throttled: return Log::Info("Fetch throttled until {}", result.time);
    case Sdk::FetchStatus::Error: return Log::Info("Fetch failed for unknown reason");
    case Sdk::FetchStatus::Failure: return;
    case Sdk::FetchStatus::Success: break;
    }
    Log::Info("Remote data loaded and ready (last fetch time {}).", result.time);
    // These are kept under their remote names. A name absent from this result keeps what an
    // earlier fetch in the same run brought.
    for (const auto& [key, value] : result.values)
        m_DictValue[key] = value;
    // The local copy is saved under the game's key, with the platform's remote name already
    // resolved. In test mode only test values are copied. An empty value is skipped, so the copy
    // from an earlier run survives.
    for (const auto& [key, entry] : m_DictData) {
        if (const std::string value = m_IsTest ? GetConfigValue(key) : GetRemoteValue(key); !value.empty())
            SetString(key, value);
    }
    Save();
}

} // namespace Vorn
