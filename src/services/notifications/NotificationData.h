#pragma once

#include "core/Vorn.h"
#include "engine/base/NamedEnum.h"
#include "engine/platform/DateTime.h"

#include <string>
#include <vector>

namespace VornModules {

NAMED_ENUM(NotificationTimeType, Second, Hour, Day);

struct NotificationInfo {
    std::string message; ///< empty for a random spare one
    float time = 0;
    NotificationTimeType timeType = NotificationTimeType::Second;

    void Describe(Fields& fields);
};

/// The reminders that are scheduled whenever the player leaves.
struct NotificationData {
    std::vector<std::string> listMgs; ///< the spare messages
    std::vector<NotificationInfo> listInfo;

    std::string RandomMessage() const;
    std::string GetMessage(size_t index) const;
    TimeSpan GetTimeSpan(size_t index) const;

    void Describe(Fields& fields);
};

} // namespace VornModules
