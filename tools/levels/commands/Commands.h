#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The commands of the level tool, which runs from the project's root.
namespace Vorn::Levels {

using Words = std::span<const std::string_view>;

std::string ReadFile(const std::filesystem::path& path);
/// Leaves a file that already holds the text as it is.
void WriteIfChanged(const std::filesystem::path& path, const std::string& text);
void RequireProjectRoot();
/// Throws unless the word is a whole number above 0.
int ToCount(std::string_view word);

/// These give the command's verdict, or nothing when the words name no command of theirs.
std::optional<bool> RunRoadCommand(std::string_view command, Words words);
std::optional<bool> RunEscapeCommand(Words words);

} // namespace Vorn::Levels
