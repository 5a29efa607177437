/*
 * Reads assets from the folder beside the executable, unless the platform holds an override for
 * the path. The single-file calls ask FindOverride first and go to the disk only for a path that
 * stays inside the folder.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/Files.h"
#include "engine/platform/host/Platform.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

AssetError::AssetError(std::string_view path, std::string_view problem)
    : std::runtime_error(fmt::format("Asset \"{}\": {}", path, problem)) {}

namespace {

// Has three answers: null means no override, a pointer to an empty optional means the asset counts
// as missing even if the file exists, and a pointer to a text replaces the file.
const std::optional<std::string>* FindOverride(std::string_view path) {
    if (!Platform::Exists())
        return nullptr;
    const auto& overrides = Platform::Current().assetOverrides;
    const auto found = overrides.find(path);
    return found == overrides.end() ? nullptr : &found->second;
}

} // namespace

std::string Resources::Load(std::string_view path) {
    auto bytes = TryLoad(path);
    if (!bytes)
        throw AssetError(path, Files::StaysInside(path) ? "missing or unreadable" : "outside the assets folder");
    return std::move(*bytes);
}

std::optional<std::string> Resources::TryLoad(std::string_view path) {
    if (const auto* replaced = FindOverride(path))
        return *replaced;
    return Files::StaysInside(path) ? Files::Read(Folder() / path) : std::nullopt;
}

std::pair<std::string, size_t> Resources::LoadStart(std::string_view path, size_t count) {
    if (const auto* replaced = FindOverride(path); replaced && *replaced)
        return {(*replaced)->substr(0, count), (*replaced)->size()};
    // An override without a value falls through to here, and the second lookup keeps the file on
    // the disk from being read in its place.
    auto start =
        Files::StaysInside(path) && !FindOverride(path) ? Files::ReadStart(Folder() / path, count) : std::nullopt;
    if (!start)
        throw AssetError(path, Files::StaysInside(path) ? "missing or unreadable" : "outside the assets folder");
    return std::move(*start);
}

bool Resources::Exists(std::string_view path) {
    if (const auto* replaced = FindOverride(path))
        return replaced->has_value();
    std::error_code error;
    return Files::StaysInside(path) && std::filesystem::is_regular_file(Folder() / path, error);
}

// The order of the extensions decides: with both L1.csv and L1.json present, the csv is returned.
std::optional<std::string> Resources::FindText(std::string_view name) {
    for (const char* extension : {"csv", "json", "txt", "bytes"})
        if (auto text = TryLoad(fmt::format("resources/{}.{}", name, extension)))
            return text;
    return std::nullopt;
}

// Lists the disk alone, so overrides neither add nor hide names. A folder that cannot be opened
// gives an empty loop, and sorting is needed because directory order is unspecified.
std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> names;
    if (!Files::StaysInside(folder))
        return names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder() / folder, error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// Found through the running executable, so the current directory does not matter, and worked out
// only once.
const std::filesystem::path& Resources::Folder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

} // namespace Engine
