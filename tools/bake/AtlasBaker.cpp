/*
 * Packs a tree of pictures into atlas pages and writes the pages with an index of where each
 * sprite lies. Sources are sorted by name, grouped by folder, and packed page by page; only then
 * are pages drawn, in parallel. A page is named after a fingerprint of its contents and layout, so
 * one that already exists need not be baked again, and pages that are no longer named can be
 * deleted. Pages point to their sources, so the list of sources must stay unchanged until the
 * index is written.
 */
#include "AtlasBaker.h"

#include "ArtSource.h"
#include "Files.h"
#include "Packing.h"
#include "engine/render/atlas/BakedFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <thread>

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr int MIP_LEVELS = 4;
/// Cells start on multiples of this, so no texel of any mip level covers two sprites.
constexpr int CELL_GRID = 1 << (MIP_LEVELS - 1);
// With four mip levels the grid is 8 pixels and the margin 4 on each side of a sprite.
constexpr int MARGIN = CELL_GRID / 2;
constexpr int SHARED_PAGE_SIDE = 2048;
constexpr int LARGE_AREA = 560 * 560;
constexpr std::string_view PAGE_PREFIX = "art-";

struct Page {
    std::string name;
    Cell size;
    std::vector<std::pair<const ArtSource*, Cell>> sprites;
};

Cell CellFor(const ArtSource& source) {
    // Adds both margins and rounds up to the grid: a side of 100 becomes 108 and then 112.
    auto padded = [](int side) { return (side + 2 * MARGIN + CELL_GRID - 1) / CELL_GRID * CELL_GRID; };
    return {padded(source.pixelWidth), padded(source.pixelHeight)};
}

bool IsLarge(const ArtSource& source) {
    const Cell cell = CellFor(source);
    // The second condition catches long, thin pictures. A side of 2044 pads to 2056, which no
    // shared page can hold, though its area may be small.
    return source.pixelWidth * source.pixelHeight > LARGE_AREA || std::max(cell.width, cell.height) > SHARED_PAGE_SIDE;
}

std::vector<ArtSource> FindSources(std::span<const fs::path> folders) {
    std::vector<ArtSource> sources;
    for (const fs::path& art : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(art)) {
            if (entry.path().extension() == ".svg" || entry.path().extension() == ".png")
                sources.emplace_back(entry.path(), entry.path().lexically_relative(art).replace_extension().string());
        }
    }
    // Directories are listed in no fixed order. Sorting keeps the packing, and with it the page
    // names, the same from run to run.
    std::ranges::sort(sources, {}, &ArtSource::name);
    return sources;
}

/// Fills one page and leaves in `waiting` what did not fit.
Page FillPage(std::vector<const ArtSource*>& waiting) {
    std::vector<Cell> cells;
    for (const ArtSource* source : waiting)
        cells.push_back(CellFor(*source));

    Page page;
    // The list must not be empty. Its first source decides for all, which works because a large
    // source is always in a group of its own.
    page.size = Pack(cells, IsLarge(*waiting.front()) ? Engine::Baked::MAX_PAGE_SIDE : SHARED_PAGE_SIDE);
    std::vector<const ArtSource*> left;
    // The format's magic number is part of the name, so changing it gives every page a new name
    // and forces a fresh bake.
    std::string contents = std::to_string(Engine::Baked::PAGE_MAGIC);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].isPlaced) {
            left.push_back(waiting[i]);
            continue;
        }
        page.sprites.emplace_back(waiting[i], cells[i]);
        contents += fmt::format("{} {} {},", waiting[i]->fingerprint, cells[i].x, cells[i].y);
    }
    page.name = std::string(PAGE_PREFIX) + Fingerprint(contents);
    waiting = std::move(left);
    return page;
}

/// A folder's pages hold its own files and none of its sub-folders', so that a screen that shows one theme of the map
/// loads none of the others.
std::vector<Page> PlanPages(const std::vector<ArtSource>& sources) {
    std::map<std::string, std::vector<const ArtSource*>> groups;
    // A small "map/desert/tree" goes to the group "map/desert/", and a name without a slash to the
    // empty group, since npos + 1 is 0. A large source uses its full name, which never ends in a
    // slash and so cannot meet a folder's group.
    for (const ArtSource& source : sources)
        groups[IsLarge(source) ? source.name : source.name.substr(0, source.name.rfind('/') + 1)].push_back(&source);

    std::vector<Page> pages;
    for (auto& [group, waiting] : groups) {
        // Each call must place at least one cell, or this loop would not end.
        while (!waiting.empty())
            pages.push_back(FillPage(waiting));
    }
    return pages;
}

void BakePage(const Page& page, const fs::path& output, const fs::path& cache) {
    const fs::path file = output / (page.name + Engine::Baked::PAGE_EXTENSION);
    if (fs::exists(file))
        return;
    Bitmap bitmap(page.size.width, page.size.height, 4);
    for (const auto& [source, cell] : page.sprites)
        bitmap.Paste(source->Rasterise(cache), cell.x, cell.y, cell.width, cell.height, MARGIN);
    // The half-size page is written first, so that the full page, whose existence skips the work
    // above, stands for both. Halved also has to run before the bitmap is moved away.
    WriteFile(output / (page.name + Engine::Baked::HALF_PAGE_EXTENSION), EncodePage(bitmap.Halved(), MIP_LEVELS - 1));
    WriteFile(file, EncodePage(std::move(bitmap), MIP_LEVELS));
}

std::string Index(const std::vector<Page>& pages) {
    std::string index;
    for (const Page& page : pages) {
        // Held as doubles so that the divisions below give fractions of the page: a cell at 112 on
        // a page 2048 wide starts its sprite at 116 / 2048 = 0.0566406.
        const double width = page.size.width, height = page.size.height;
        for (const auto& [source, cell] : page.sprites) {
            index +=
                fmt::format("{} {} {:.7f} {:.7f} {:.7f} {:.7f} {} {} {}\n", source->name, page.name,
                            (cell.x + MARGIN) / width, (cell.y + MARGIN) / height, source->pixelWidth / width,
                            source->pixelHeight / height, source->width, source->height, fmt::join(source->slice, " "));
        }
    }
    return index;
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // Each worker claims the next number from the shared counter, so no item is done twice
            // and slow pages do not hold up the rest.
            for (size_t item = next++; item < count; item = next++)
                work(item);
        }));
    }
    for (std::future<void>& worker : workers)
        worker.get();
}

void RemoveOtherPages(const fs::path& output, const std::vector<Page>& pages) {
    std::set<std::string> names;
    for (const Page& page : pages)
        names.insert(page.name);
    for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
        const std::string name = entry.path().stem().string();
        // The prefix spares other files in the folder, such as the index.
        if (name.starts_with(PAGE_PREFIX) && !names.contains(name))
            fs::remove(entry.path());
    }
}

} // namespace

void BakeAtlas(std::span<const fs::path> folders, const fs::path& output, const fs::path& cache) {
    fs::create_directories(cache);
    const std::vector<ArtSource> sources = FindSources(folders);
    const std::vector<Page> pages = PlanPages(sources);
    // The order matters: pages, then the index, then the clearing out. If baking a page throws,
    // the old index and the pages it names are still in place.
    InParallel(pages.size(), [&](size_t i) { BakePage(pages[i], output, cache); });
    WriteFile(output / Engine::Baked::SPRITE_INDEX, Index(pages));
    RemoveOtherPages(output, pages);
}

} // namespace Bake
