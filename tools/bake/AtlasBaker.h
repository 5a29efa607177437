#pragma once

#include <filesystem>
#include <span>

namespace Bake {

/// Draws every SVG and PNG below the `folders` onto pages in `output` and writes their index. Each top-level folder
/// gets pages of its own and each large picture a whole page, so that the game loads only what it shows. A page is
/// named after its contents and is baked only when no file of that name exists; `cache` keeps the pictures between
/// bakes.
void BakeAtlas(std::span<const std::filesystem::path> folders, const std::filesystem::path& output,
               const std::filesystem::path& cache);

} // namespace Bake
