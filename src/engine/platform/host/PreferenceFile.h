#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// "preferences.json" in a folder: one JSON object of ints, floats and texts.
///
/// The file is only ever replaced whole, so a process killed at any moment leaves the old values or the new, and the
/// version before it stays beside it as the last good one. A file that cannot be read is set aside under another name
/// and the last good one is used. Nothing here throws: failures are logged.
class PreferenceFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit PreferenceFile(const std::filesystem::path& folder);

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();

    /// Writes the values when they have changed. After a failure they still count as changed.
    void Flush();

private:
    void SetAside();
    void KeepAsLastGood() const;

    std::filesystem::path m_Path;
    std::filesystem::path m_LastGoodPath;
    Values m_Values;
    bool m_Changed = false;
    /// What is on disk could not be read, and so must never become the last good one.
    bool m_Unreadable = false;
    bool m_MustSetAside = false;
};

} // namespace Engine
