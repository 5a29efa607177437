#pragma once

#include <filesystem>
#include <string>

/// The folder in which a program keeps the user's files: where it is, and whether the program can keep them there.
namespace Engine::DataFolder {

/// Room left in a path for the names below the folder: no file kept there has a longer one.
constexpr size_t NAME_ROOM = 64;

/// `$XDG_DATA_HOME/NAME`, or `$HOME/.local/share/NAME` where that variable is unset, empty or relative, as the XDG
/// rule has it. Either variable may be null. Throws std::runtime_error, in one line, when HOME is needed and is unset,
/// empty or relative: a folder under the current one would seem lost as soon as the program was started elsewhere.
std::filesystem::path ForUser(const std::string& name, const char* dataHome, const char* home);

/// Makes the folder, and those above it, where they are missing, for their owner alone. Throws std::runtime_error, in
/// one line that names the folder and says why, when it cannot be made, is not a folder, cannot be searched or written,
/// or its path leaves no room for the names below it. Nothing in it is touched.
void Prepare(const std::filesystem::path& folder, const std::string& productName);

} // namespace Engine::DataFolder
