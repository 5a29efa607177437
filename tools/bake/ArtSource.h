#pragma once

#include "Bitmap.h"

#include <array>
#include <filesystem>
#include <string>

namespace Bake {

/// One picture for the atlas. A PNG is used as it is, a pixel to a canvas unit. The `width` and `height` of the root of
/// an SVG are canvas units; `data-slice="left top right bottom"` there marks a nine-slice border, and `data-scale` asks
/// for that many pixels a unit instead of one.
struct ArtSource {
    /// Throws, naming the file, when the root lacks a size or has a border that does not fit in it.
    ArtSource(const std::filesystem::path& file, std::string name);

    /// Runs rsvg-convert, unless `cache` already holds the picture of a file with the same contents.
    Bitmap Rasterise(const std::filesystem::path& cache) const;

    std::filesystem::path file;
    std::string name;
    std::string fingerprint;
    float width = 0;
    float height = 0;
    std::array<float, 4> slice{};
    int pixelWidth = 0;
    int pixelHeight = 0;

private:
    void ReadSvgRoot(const std::string& text);
};

} // namespace Bake
