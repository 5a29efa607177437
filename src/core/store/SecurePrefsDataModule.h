#pragma once

#include "core/store/IDataService.h"
#include "core/store/JsonTextModule.h"
#include "core/store/SecurityPrefs.h"

namespace Vorn {

/// The encrypted store. An empty text counts as no value.
class SecurePrefsDataModule : public IDataService {
public:
    using IDataService::IDataService;

    void SetInt(std::string_view key, int value) override { SecurityPrefs::SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { SecurityPrefs::SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { SecurityPrefs::SetString(key, value); }
    int GetInt(std::string_view key, int defaultValue) override { return SecurityPrefs::GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) override {
        return SecurityPrefs::GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        return SecurityPrefs::GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) override { return SecurityPrefs::HasKey(key); }
    void Save() override { SecurityPrefs::Save(); }
};

/// Makes a record stored under the key that no longer reads as a T count as damage of the whole file, whose last good
/// copy then has it whole.
template <class T>
void ExpectStoredRecord(std::string_view key) {
    SecurityPrefs::ExpectRecord(key,
                                [](std::string_view text) { return JsonTextModule().FromJson<T>(text).has_value(); });
}

/// The editor shares the game's encrypted store, so one data folder serves both.
using SecurePrefsUtilModule = SecurePrefsDataModule;

} // namespace Vorn
