/*
 * Keeps the list of app versions with their variant names, and serves its newest end as entries or
 * as one string. New entries go to the back, and the reads rely on that order.
 */
#include "services/abtest/UserVersionData.h"

#include "core/util/StringHelper.h"
#include "engine/base/Record.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

#include <algorithm>

namespace Vorn {

int UserVersion::Date() const {
    // Text that is not a number becomes 0 rather than an error.
    return ParseInt(StringHelper::GetBetweenString(abFullName, "_", "_", false)).value_or(0);
}

void UserVersion::Describe(Fields& fields) {
    FIELDS(fields, version, abFullName, isOverride, isAbTestOldUser);
}

std::string UserVersionData::ApplicationVersion() {
    return Device::IsEditor() ? GameAccess::Services().config->GetPlatformVersion().version : Device::Version();
}

void UserVersionData::AddUserVersion(const UserVersion& entry, bool isOverride) {
    // Entries are matched by version alone. For a known version just the variant name can change;
    // its two flags stay as first stored.
    const auto known = std::ranges::find(listInfo, entry.version, &UserVersion::version);
    if (known == listInfo.end())
        listInfo.push_back(entry);
    else if (isOverride)
        known->abFullName = entry.abFullName;
}

std::vector<UserVersion> UserVersionData::GetLastVersions(int count) const {
    // The clamp keeps the start inside the list: 5 asked of 3 entries gives 3, and a negative
    // count gives none.
    return {listInfo.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(listInfo)), listInfo.end()};
}

std::string UserVersionData::GetVersionHistoryParam(int count) const {
    std::string history;
    for (const UserVersion& entry : GetLastVersions(count))
        history += entry.version + "-" + entry.abFullName;
    return history;
}

void UserVersionData::Describe(Fields& fields) {
    FIELDS(fields, listInfo);
}

} // namespace Vorn
