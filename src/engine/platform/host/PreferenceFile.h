#pragma once

#include "engine/platform/Preferences.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// "preferences.json" in a folder: one JSON object of ints, floats and texts, with a digest of them all.
///
/// The file is only ever replaced whole, so a process killed at any moment leaves the old values or the new, and the
/// version before it stays beside it as the last good one. The file is read at the first access, once the game has
/// had the chance to say what a whole entry is. A file that is not a regular one, is over its size cap, does not parse,
/// does not match its digest or holds an entry that fails the check is unreadable: it is set aside under a new name,
/// never overwritten, and the last good one is used. A copy becomes the last good one only once it has been read back
/// as it was written. Where it cannot even be told whether a file is there, the values start empty and nothing is
/// written in that run, so that the files stay as they were. Nothing here throws: failures are logged.
class PreferenceFile {
public:
    using Value = Preferences::Value;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Larger files are not read: no save of the game comes near it.
    static constexpr size_t SIZE_CAP = 4 << 20;
    /// Unreadable files kept at most. Past that, a file that cannot be read is left where it is, and nothing is saved.
    static constexpr int ASIDE_CAP = 1000;

    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Applies to the reading of the file, and so has to come before the first access.
    void SetEntryCheck(Preferences::EntryCheck check);
    /// Likewise.
    void SetOlderFileMark(Preferences::EntryCheck isMark);
    const Preferences::Recovery& Recovery();

    const Value* Find(std::string_view key);
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();

    /// Writes the values when they have changed. After a failure they still count as changed.
    void Flush();

private:
    struct Reading {
        Values values;
        std::string text;
        /// False when every entry reads but the digest is off, as when a version that knew no digest changed the file.
        bool matchesDigest = true;
    };

    Values& Opened();
    std::optional<Reading> Read(const std::filesystem::path& path) const;
    /// Leaves the files as they are for the rest of the run, since it cannot be told what is there.
    Values& Unreachable(const std::filesystem::path& path, const std::error_code& error);
    std::filesystem::path FreeAsideName() const;
    /// Gives the file at the path a new name beside it, and returns that name. Throws std::system_error when it cannot.
    std::filesystem::path SetAside(const std::filesystem::path& path);
    void KeepAsLastGood();

    std::filesystem::path m_Path;
    std::filesystem::path m_LastGoodPath;
    Preferences::EntryCheck m_Check;
    Preferences::EntryCheck m_OlderFileMark;
    bool m_IsOpen = false;
    bool m_IsReachable = true;
    Values m_Values;
    bool m_Changed = false;
    /// What the file held when it was last read or written; nothing while what is on disk is unreadable.
    std::optional<std::string> m_OnDisk;
    /// Files to set aside before anything is written: setting them aside failed at the opening.
    std::vector<std::filesystem::path> m_ToSetAside;
    Preferences::Recovery m_Recovery;
};

} // namespace Engine
