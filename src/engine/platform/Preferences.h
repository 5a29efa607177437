#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Ints, floats and texts that outlive the run. A key that is absent, or holds another type, reads as the fallback.
/// Changes reach the disk at `Save` and when the application pauses or quits.
namespace Engine::Preferences {

using Value = std::variant<int, float, std::string>;

/// Whether an entry read from the file is whole. One that is not makes the whole file unreadable.
using EntryCheck = std::function<bool(std::string_view key, const Value& value)>;

/// What the reading of the file at this start had to mend.
struct Recovery {
    /// The unreadable files, under the names they were set aside as.
    std::vector<std::filesystem::path> setAside;
    /// No readable copy was left, so the values started empty.
    bool startedAfresh = false;
};

/// Has to come before the first value is read or written, since the file is read then.
void SetEntryCheck(EntryCheck check);
/// Tells an entry that every file of a version from before the file's digest held. A file without a digest that holds
/// no such entry is not one of theirs but damage, and unreadable. Without it, every such file whose entries read is
/// taken. Has to come before the first value is read or written.
void SetOlderFileMark(EntryCheck isMark);
const Recovery& GetRecovery();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

} // namespace Engine::Preferences
