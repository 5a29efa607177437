/*
 * Assembles pages from pictures and turns them into the bytes of a page file. Paste fills a zeroed
 * Bitmap cell by cell. EncodePage then writes a header and, for each mip level, a word count
 * followed by what PackRuns makes of the pixels, halving the picture between levels.
 */
#include "Bitmap.h"

#include "engine/render/atlas/BakedFormat.h"

#include <algorithm>
#include <cstring>

namespace Bake {
namespace {

// A run costs two words and can force one more count for the plain stretch after it, so three
// equal words may gain nothing while four save at least one.
constexpr size_t SHORTEST_RUN = 4;

/// Flat vector art is mostly runs, and unpacking them is far quicker at launch than inflating a PNG.
std::vector<uint32_t> PackRuns(const std::vector<uint8_t>& bytes) {
    std::vector<uint32_t> words(bytes.size() / sizeof(uint32_t));
    std::memcpy(words.data(), bytes.data(), words.size() * sizeof(uint32_t));

    std::vector<uint32_t> packed;
    size_t plainStart = 0;
    auto flushPlain = [&](size_t end) {
        if (end == plainStart)
            return;
        packed.push_back(static_cast<uint32_t>(end - plainStart));
        packed.insert(packed.end(), words.begin() + plainStart, words.begin() + end);
    };
    // The words A A A A A B C become RUN_BIT | 5, A, 2, B, C. A run that is too short leaves
    // plainStart alone and so joins the plain words around it.
    for (size_t start = 0, end = 0; start < words.size(); start = end) {
        while (end < words.size() && words[end] == words[start])
            ++end;
        if (end - start < SHORTEST_RUN)
            continue;
        flushPlain(start);
        packed.push_back(Engine::Baked::RUN_BIT | static_cast<uint32_t>(end - start));
        packed.push_back(words[start]);
        plainStart = end;
    }
    flushPlain(words.size());
    return packed;
}

template <class T>
void Append(std::string& file, const T* values, size_t count) {
    file.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

} // namespace

Bitmap::Bitmap(int width, int height, int channels)
    : width(width), height(height), channels(channels), bytes(static_cast<size_t>(width) * height * channels) {}

// The cell must be at least margin + source.width wide, because source rows are copied whole, and
// the source needs at least one pixel. With margin 2, ten source rows and a cell 16 high, rows 0
// to 2 show source row 0 and rows 11 to 15 show row 9.
void Bitmap::Paste(const Bitmap& source, int x, int y, int cellWidth, int cellHeight, int margin) {
    for (int row = 0; row < cellHeight; ++row) {
        const int sourceRow = std::clamp(row - margin, 0, source.height - 1);
        std::memcpy(At(x + margin, y + row), source.At(0, sourceRow), static_cast<size_t>(source.width) * channels);
        for (int column = 0; column < margin; ++column)
            std::memcpy(At(x + column, y + row), source.At(0, sourceRow), channels);
        for (int column = margin + source.width; column < cellWidth; ++column)
            std::memcpy(At(x + column, y + row), source.At(source.width - 1, sourceRow), channels);
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2, channels);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* upper = At(2 * x, 2 * y);
            const uint8_t* lower = At(2 * x, 2 * y + 1);
            // The added 2 rounds to the nearest value: a sum of 7 gives 2, not 1.
            for (int c = 0; c < channels; ++c)
                half.At(x, y)[c] = (upper[c] + upper[c + channels] + lower[c] + lower[c + channels] + 2) / 4;
        }
    }
    return half;
}

std::string EncodePage(Bitmap bitmap, int levels) {
    Engine::Baked::PageHeader header;
    header.width = bitmap.width;
    header.height = bitmap.height;
    header.channels = bitmap.channels;
    header.levels = levels;

    std::string file;
    Append(file, &header, 1);
    for (int level = 0; level < levels; ++level) {
        if (level > 0)
            bitmap = bitmap.Halved();
        const std::vector<uint32_t> packed = PackRuns(bitmap.bytes);
        const auto count = static_cast<uint32_t>(packed.size());
        Append(file, &count, 1);
        Append(file, packed.data(), packed.size());
    }
    return file;
}

} // namespace Bake
