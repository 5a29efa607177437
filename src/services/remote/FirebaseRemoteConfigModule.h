#pragma once

#include "core/store/IDataService.h"
#include "services/remote/RemoteConfigData.h"

#include <map>

namespace Sdk {
struct FetchResult;
}

namespace Vorn {

class ISetUpSdkService;

/// The store of remote values. A read takes the first usable one of: the test value, in test mode, or else the value
/// fetched in this run; the local copy of an earlier fetch; the caller's default. A write changes the local copy.
class FirebaseRemoteConfigModule : public IDataService {
public:
    static constexpr char PREFIX[] = "Remote";

    FirebaseRemoteConfigModule(const IJsonService& json, const ISetUpSdkService& setUp, IDataService& localData,
                               bool isTest, const std::vector<RemoteConfigData>& entries);

    void SetInt(std::string_view key, int value) override { SetString(key, std::to_string(value)); }
    void SetBool(std::string_view key, bool value) override { SetString(key, value ? "True" : "False"); }
    void SetFloat(std::string_view key, float value) override { SetString(key, Value(value).ToString()); }
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void Save() override { m_LocalData.Save(); }
    /// Calls back when the fetch has ended, well or not; never, when the service is not ready.
    void Load(Action onComplete) override;
    bool HasKey(std::string_view key) override;

private:
    static std::string GetSaveKey(std::string_view key) { return PREFIX + std::string(key); }
    bool IsFirebaseReady() const;
    /// The key's test value; empty outside test mode.
    std::string GetConfigValue(std::string_view key) const;
    std::string GetRemoteValue(std::string_view key) const;
    template <class T>
    T Read(std::string_view key, std::optional<T> (*parse)(std::string_view), T defaultValue);
    void TakeResult(const Sdk::FetchResult& result);

    const ISetUpSdkService& m_FirebaseSetUp;
    IDataService& m_LocalData;
    bool m_IsTest;
    std::map<std::string, RemoteConfigData, std::less<>> m_DictData;
    std::map<std::string, std::string, std::less<>> m_DictValue;
};

} // namespace Vorn
