#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Bake {

/// The bytes of a file; throws, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// A name beside the file under which to write it whole before it takes the file's place. Each thread has its own.
std::string DraftOf(const std::filesystem::path& path);

/// Replaces a file in one step, so that an interrupted bake or a second one never sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Sixteen hexadecimal digits that stand for the bytes in cache file names.
std::string Fingerprint(std::string_view bytes);

} // namespace Bake
