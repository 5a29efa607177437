/*
 * Lists the fields through which the reminder data is read, and turns an entry into the text and
 * delay to schedule.
 */
#include "services/notifications/NotificationData.h"

#include "engine/base/Record.h"
#include "engine/platform/Random.h"

namespace VornModules {

void NotificationInfo::Describe(Fields& fields) {
    FIELDS(fields, message, time, timeType);
}

std::string NotificationData::RandomMessage() const {
    // Needs at least one spare message, which Describe requires; with an empty list at() would
    // throw.
    return listMgs.at(Random::Range(0, static_cast<int>(listMgs.size())));
}

std::string NotificationData::GetMessage(size_t index) const {
    const std::string& message = listInfo.at(index).message;
    return message.empty() ? RandomMessage() : message;
}

TimeSpan NotificationData::GetTimeSpan(size_t index) const {
    const NotificationInfo& info = listInfo.at(index);
    switch (info.timeType) {
    case NotificationTimeType::Second: return TimeSpan::FromSeconds(info.time);
    case NotificationTimeType::Hour: return TimeSpan::FromHours(info.time);
    // Day has no case of its own: whatever is neither Second nor Hour counts as days.
    default: return TimeSpan::FromDays(info.time);
    }
}

void NotificationData::Describe(Fields& fields) {
    FIELDS(fields, listMgs, listInfo);
    fields.Require(!listMgs.empty(), "listMgs", "must not be empty");
}

} // namespace VornModules
