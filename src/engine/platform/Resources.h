#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// An asset is missing or malformed. The message names the file.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view path, std::string_view problem);
};

/// The files of the assets folder beside the executable. Paths are relative to that folder ("config/game.json"), and
/// one that would leave it names no file. Works with or without a platform.
namespace Resources {

/// The bytes of a file; throws AssetError when there is none.
std::string Load(std::string_view path);
std::optional<std::string> TryLoad(std::string_view path);
/// The first bytes of a file, at most `count`, and the size of the whole; throws AssetError when there is none.
std::pair<std::string, size_t> LoadStart(std::string_view path, size_t count);
bool Exists(std::string_view path);

/// A text resource by name: "levels/L1" is "resources/levels/L1" with the extension csv, json, txt or bytes.
std::optional<std::string> FindText(std::string_view name);

/// The sorted names of the files directly in a folder; none when the folder is missing.
std::vector<std::string> List(std::string_view folder);

const std::filesystem::path& Folder();

} // namespace Resources
} // namespace Engine
