#pragma once

#include "core/store/IDataService.h"

#include <limits>
#include <string>

namespace Vorn {

/// How often each analytics event was pushed over the life of the install.
class EventCountModule {
public:
    static constexpr char COUNT_PREFIX[] = "EventCount.";

    explicit EventCountModule(IDataService& data) : m_Data(data) {}

    static std::string GetSaveKey(const std::string& eventID) { return COUNT_PREFIX + eventID; }
    int GetCount(const std::string& eventID) const { return m_Data.GetInt(GetSaveKey(eventID), 0); }
    void ResetCount(const std::string& eventID) { m_Data.SetInt(GetSaveKey(eventID), 0); }

    /// Returns the new count.
    int IncreaseCount(const std::string& eventID) {
        const int count = std::min(GetCount(eventID), std::numeric_limits<int>::max() - 1) + 1;
        m_Data.SetInt(GetSaveKey(eventID), count);
        return count;
    }

private:
    IDataService& m_Data;
};

} // namespace Vorn
