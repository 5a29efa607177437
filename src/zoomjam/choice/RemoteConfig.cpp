/*
 * Reads the remote values as text and turns them into numbers, falling back to a default at each
 * step: no store, no valid JSON or no whole number ends in a usable value instead of an error.
 * Nothing is kept between calls, so each getter reads its text again.
 */
#include "zoomjam/choice/RemoteConfig.h"

#include "core/store/IDataService.h"
#include "engine/base/Json.h"
#include "services/ServicesController.h"
#include "zoomjam/grid/CellCode.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Vorn {

IDataService* RemoteConfig::RemoteData() {
    return Services().DataRemote();
}

std::string RemoteConfig::GetText(const RemoteConfigData& entry, std::string_view defaultValue) {
    IDataService* remoteData = RemoteData();
    return remoteData ? remoteData->GetString(entry.keyName, defaultValue) : std::string(defaultValue);
}

int RemoteConfig::GetInteger(const RemoteConfigData& entry) {
    return Zoomjam::ParseWholeNumber(GetText(entry, "0")).value_or(0);
}

std::vector<int> RemoteConfig::GetCustomUniqueEvent() const {
    Json members;
    try {
        members = ParseJson(GetText(customUniqueEvent, customUniqueEvent.testValue));
    } catch (const JsonError&) {
        return {};
    }
    if (!members.is_object())
        return {};
    std::vector<int> numbers;
    for (const Json& value : members) {
        // One value that is not a string discards the whole list, while a string that is no whole
        // number is just skipped: "3", "x", "5" gives 3 and 5, so GetLimit(1) is 5.
        if (!value.is_string())
            return {};
        if (const std::optional<int> number = Zoomjam::ParseWholeNumber(value.get<std::string>()))
            numbers.push_back(*number);
    }
    return numbers;
}

int RemoteConfig::GetLimit(size_t index) const {
    const std::vector<int> limits = GetCustomUniqueEvent();
    return index < limits.size() ? limits[index] : std::numeric_limits<int>::max();
}

void RemoteConfig::Describe(Fields& fields) {
    FIELDS(fields, hardLevelData, hardLevelPosition, hardLevelSeed, customUniqueEvent);
}

} // namespace Vorn
