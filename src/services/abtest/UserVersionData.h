#pragma once

#include "core/Vorn.h"

#include <string>
#include <vector>

namespace Vorn {

/// An app version that ran on this install, with the A/B variant it last applied.
struct UserVersion {
    std::string version;
    std::string abFullName;
    bool isOverride = false;
    bool isAbTestOldUser = false;

    /// The date in the variant's name; 0 when it has none.
    int Date() const;
    void Describe(Fields& fields);
};

/// The history of app versions, oldest first, one entry for each. It is saved with the profile.
struct UserVersionData {
    static constexpr char KEY[] = "UserVersionData";

    std::vector<UserVersion> listInfo;

    static std::string ApplicationVersion();

    bool IsEmpty() const { return listInfo.empty(); }
    const UserVersion& LastVersion() const { return listInfo.at(listInfo.size() - 1); }
    /// Appends the entry of a new app version. A known one takes the entry's variant name when `isOverride`.
    void AddUserVersion(const UserVersion& entry, bool isOverride);
    std::vector<UserVersion> GetLastVersions(int count) const;
    std::string GetVersionHistoryParam(int count) const;

    void Describe(Fields& fields);
};

} // namespace Vorn
