/*
 * Looks up and extends the rows of sent events. Both methods find a row by its exact event name,
 * and adding keeps one row per name with each sink type in it at most once.
 */
#include "services/analytics/AnalyticSaveData.h"

#include "engine/base/Record.h"

#include <algorithm>

namespace Vorn {

void AnalyticDataParam::Describe(Fields& fields) {
    FIELDS(fields, eventName, listType);
}

bool AnalyticSaveData::IsPushedEvent(const std::string& eventName, AnalyticDataParamType type) const {
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    return entry != listParam.end() && std::ranges::count(entry->listType, type) > 0;
}

// Adding Adjust and then Firebase under one name gives a single row with {Adjust, Firebase};
// adding Adjust again changes nothing.
void AnalyticSaveData::AddData(const std::string& eventName, AnalyticDataParamType type) {
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    if (entry == listParam.end())
        listParam.push_back({eventName, {type}});
    else if (!IsPushedEvent(eventName, type))
        entry->listType.push_back(type);
}

void AnalyticSaveData::Describe(Fields& fields) {
    FIELDS(fields, listParam);
}

} // namespace Vorn
