#pragma once

#include "core/config/BaseConfig.h"
#include "services/remote/RemoteConfigData.h"

namespace Vorn {

class IDataService;

/// The remote values that place hard levels in the saga and limit the lose screen's analytics.
class RemoteConfig : public BaseConfig {
public:
    RemoteConfigData hardLevelData;
    RemoteConfigData hardLevelPosition;
    RemoteConfigData hardLevelSeed;
    RemoteConfigData customUniqueEvent;

    /// Null while there is no remote store.
    static IDataService* RemoteData();

    /// Each is 0 when the value is missing or no whole number.
    int GetLevelPosition() const { return GetInteger(hardLevelPosition); }
    int GetLevelSeed() const { return GetInteger(hardLevelSeed); }
    int GetHardLevel() const { return GetInteger(hardLevelData); }
    bool IsCustomHardLevel() const { return GetHardLevel() > 0; }

    /// The whole numbers among the values of a JSON object of strings; empty when the text is anything else.
    std::vector<int> GetCustomUniqueEvent() const;
    /// A limit that the remote value does not give is one that is never reached.
    int GetBtnContinueLimit() const { return GetLimit(0); }
    int GetBtnRetryLimit() const { return GetLimit(1); }

    void Describe(Fields& fields);

private:
    static std::string GetText(const RemoteConfigData& entry, std::string_view defaultValue);
    static int GetInteger(const RemoteConfigData& entry);
    int GetLimit(size_t index) const;
};

} // namespace Vorn
