/*
 * Turns level text into a LevelUnpuzzle and checks it at two strengths. ReadLevel throws when the
 * first grid's size and cell lists do not agree, because no board can be indexed from that.
 * FindBrokenRules runs on a level that has passed, and only collects complaints.
 */
#include "modes/unpuzzle/grid/LevelUnpuzzle.h"

#include "engine/base/Json.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vorn::Unpuzzle {
namespace {

void RequireBoard(const LevelUnpuzzle& level) {
    if (level.Grids.empty())
        throw JsonError("Grids: must not be empty");
    const Grid& grid = level.Grids.front();
    if (grid.Width < 1 || grid.Height < 1)
        throw JsonError("Width and Height must be 1 or more");
    // The product is taken in 64 bits, since two large sides could overflow an int and match a
    // wrong count by chance.
    const int64_t count = int64_t(grid.Width) * grid.Height;
    if (std::ssize(grid.Cells) != count)
        throw JsonError(fmt::format("Cells: {} entries for {} cells", grid.Cells.size(), count));
    // Numbers may be left out altogether, but a list that is there must cover every cell.
    if (!grid.Numbers.empty() && std::ssize(grid.Numbers) != count)
        throw JsonError(fmt::format("Numbers: {} entries for {} cells", grid.Numbers.size(), count));
}

} // namespace

void Connection::Describe(Fields& fields) {
    FIELDS(fields, Index, Connects);
}

void Grid::Describe(Fields& fields) {
    FIELDS(fields, Width, Height, MovesLimit, Cells, Numbers, Connections);
}

void LevelUnpuzzle::Describe(Fields& fields) {
    FIELDS(fields, Name, LayerCount, Grids);
}

std::string GetLevelPath(int fileNumber) {
    return fmt::format("levels_unpuzzle/{}_lvlData", fileNumber);
}

LevelUnpuzzle ReadLevel(std::string_view text, std::string_view path) {
    try {
        LevelUnpuzzle level;
        ReadJson(text, level);
        // Inside the try, so that its complaints get the path in front just as parse errors do.
        RequireBoard(level);
        return level;
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", path, error.what()));
    }
}

bool IsConnectPointNearConnection(int connectPointIndex, int connectionIndex, int width, int height) {
    if (std::min(connectPointIndex, connectionIndex) < 0 || connectPointIndex >= width * height)
        return false;
    // Columns and rows are compared apart because indices wrap at the end of a row. With width 5,
    // cells 4 and 5 are neighbours in number, but their columns are 4 and 0, so the answer is
    // false.
    return connectPointIndex != connectionIndex && std::abs(connectPointIndex % width - connectionIndex % width) <= 1 &&
           std::abs(connectPointIndex / width - connectionIndex / width) <= 1;
}

std::vector<std::string> FindBrokenRules(const LevelUnpuzzle& level) {
    std::vector<std::string> broken;
    const auto require = [&](bool holds, const char* complaint) {
        if (!holds)
            broken.push_back(complaint);
    };
    // Needs at least one grid, which ReadLevel has made sure of.
    const Grid& grid = level.Grids.front();
    require(level.LayerCount == 1, "LayerCount is not 1");
    require(std::ranges::count(grid.Cells, int(ObjectType::Unknown)) == 0, "a cell holds code 7");
    require(std::max(grid.Width, grid.Height) <= LONGEST_SIDE, "a side is longer than 7");
    for (const Connection& connection : grid.Connections) {
        require(std::ssize(connection.Connects) <= MOST_LINKS, "a rotator has more than 4 links");
        for (int link : connection.Connects) {
            const bool isNear = IsConnectPointNearConnection(link, connection.Index, grid.Width, grid.Height);
            require(isNear, "a linked cell is not next to its rotator");
            // The test of isNear comes first because a link that is not near may lie outside
            // Cells. Each bad link adds its own complaint, so the same text can appear more than
            // once.
            require(!isNear || grid.Cells[link] != int(ObjectType::ParkingBlock), "a parking block is linked");
        }
    }
    return broken;
}

} // namespace Vorn::Unpuzzle
