/*
 * Passes values straight to the engine's Preferences, under the key as given. Bools and JSON
 * records have no override here: the base class turns them into an int of 0 or 1, or into text,
 * and they arrive through SetInt and SetString.
 */
#pragma once

#include "core/store/IDataService.h"
#include "engine/platform/Preferences.h"

namespace Vorn {

/// The store that keeps its values in the clear.
class PrefsDataModule : public IDataService {
public:
    using IDataService::IDataService;

    void SetInt(std::string_view key, int value) override { Preferences::SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { Preferences::SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Preferences::SetString(key, value); }
    int GetInt(std::string_view key, int defaultValue) override { return Preferences::GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) override {
        return Preferences::GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        return Preferences::GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) override { return Preferences::HasKey(key); }
    // The encrypted store writes through the same Preferences, so this saves its entries too.
    void Save() override { Preferences::Save(); }
};

} // namespace Vorn
