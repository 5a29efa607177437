#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Bake {

/// Pixels in rows from the top: premultiplied RGBA, or one channel of distances.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> bytes;

    Bitmap(int width, int height, int channels);

    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }

    /// Fills a cell with `source`, set in by `margin`, and repeats its edge pixels out to the cell's sides so that
    /// filtering never blends in a neighbour.
    void Paste(const Bitmap& source, int x, int y, int cellWidth, int cellHeight, int margin);

    /// The next mip level. Both sides must be even.
    Bitmap Halved() const;
};

/// The contents of a page file. The sides must still be multiples of four bytes at the last level.
std::string EncodePage(Bitmap bitmap, int levels);

} // namespace Bake
