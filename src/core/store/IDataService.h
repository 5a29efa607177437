#pragma once

#include "core/store/IJsonService.h"
#include "engine/base/Action.h"

namespace Vorn {

/// A key-value store. It never reports a failure: whatever is missing, damaged or unreadable reads as the default.
class IDataService {
public:
    /// The JSON service must outlive the store.
    explicit IDataService(const IJsonService& jsonService) : m_JsonService(jsonService) {}
    virtual ~IDataService() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    /// A stored -1 reads as the default.
    virtual bool GetBool(std::string_view key, bool defaultValue) {
        const int value = GetInt(key, -1);
        return value == -1 ? defaultValue : value != 0;
    }
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;

    /// Writes the store to disk.
    virtual void Save() = 0;
    /// Only a store that fetches its values has something to load; the others never call back.
    virtual void Load(Action /*onComplete*/) {}
    virtual bool HasKey(std::string_view key) = 0;

    /// Stores a record, list or map as JSON text.
    template <class T>
    void SetObject(std::string_view key, const T& value) {
        SetString(key, m_JsonService.ToJson(value));
    }

    template <class T>
    std::optional<T> TryGetObject(std::string_view key) {
        return m_JsonService.FromJson<T>(GetString(key, {}));
    }

    template <class T>
    T GetObject(std::string_view key, T defaultValue) {
        return TryGetObject<T>(key).value_or(std::move(defaultValue));
    }

private:
    const IJsonService& m_JsonService;
};

} // namespace Vorn
