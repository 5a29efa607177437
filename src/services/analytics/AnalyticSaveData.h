/*
 * Declares the stored record as a list of rows, one event name each with the sink types that have
 * sent it, which the sinks query before sending and extend afterwards.
 */
#pragma once

#include "core/Vorn.h"

#include <string>
#include <vector>

namespace Vorn {

// Neither type is 0, so a zeroed value matches no sink.
enum class AnalyticDataParamType { Adjust = 1, Firebase = 2 };

struct AnalyticDataParam {
    std::string eventName;
    std::vector<AnalyticDataParamType> listType;

    void Describe(Fields& fields);
};

/// Which sinks have sent which once-per-install events. Stored.
struct AnalyticSaveData {
    std::vector<AnalyticDataParam> listParam;

    bool IsPushedEvent(const std::string& eventName, AnalyticDataParamType type) const;
    void AddData(const std::string& eventName, AnalyticDataParamType type);

    void Describe(Fields& fields);
};

} // namespace Vorn
