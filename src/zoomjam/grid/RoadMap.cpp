/*
 * Builds the road network of a board from its grid and answers lookups by cell. Tiles lie in one
 * list in order of creation, grid roads before extensions, and a square table that also covers the
 * surroundings maps each cell to its index in that list. The constructor adds the grid's roads,
 * runs those at the edge outwards, measures the result and only then turns tiles into crossings;
 * each step relies on the ones before it.
 */
#include "zoomjam/grid/RoadMap.h"

#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

constexpr int LONGEST_EXTENSION = 2 * RoadMap::EXTEND_LENGTH;
// Room for the largest board with the longest extension on either side, so that every cell Add is
// given has a slot.
constexpr int MAP_SIDE = MAX_BOARD_SIDE + 2 * LONGEST_EXTENSION;
constexpr int JUNCTION_ARM_LENGTH = 3;

/// -1 for a cell that no road can reach.
int SlotOf(Cell gridPos) {
    // Cells left of or below the board have negative coordinates; subtracting `low` moves them to
    // zero and up.
    constexpr int low = -LONGEST_EXTENSION;
    constexpr int high = low + MAP_SIDE;
    if (gridPos.x < low || gridPos.y < low || gridPos.x >= high || gridPos.y >= high)
        return -1;
    return (gridPos.y - low) * MAP_SIDE + gridPos.x - low;
}

/// The tallest screen shows about three times a board's width from top to bottom, which on a wide, flat board is more
/// than the usual extensions cover.
int ExtensionLength(Cell step, Cell boardSize) {
    // Only vertical extensions grow. A board 20 wide and 10 high asks for (60 - 10 + 4) / 2 = 27
    // cells, which at both ends makes 64 rows for a view of about 60; the clamp then applies its
    // limits.
    const int toEdgeOfView = step.x == 0 ? (3 * boardSize.x - boardSize.y + 4) / 2 : 0;
    return std::clamp(toEdgeOfView, RoadMap::EXTEND_LENGTH, LONGEST_EXTENSION);
}

/// Wider than the three valid types on purpose: an empty cell is a mistake in the file, not a patch of grass.
bool IsRoadPiece(std::string_view piece) {
    // Searching for the piece as a substring also lets "" and "HV" through. They become tiles, and
    // GetListDirection throws for them when the roads are extended.
    return std::string_view("HVX").find(piece) != std::string_view::npos;
}

} // namespace

// The spans rely on LIST_DIRECTION naming the two horizontal steps first and the two vertical ones
// last.
std::span<const Cell> GetListDirection(std::string_view roadType) {
    const std::span<const Cell> all = LIST_DIRECTION;
    if (roadType == "H")
        return all.first(2);
    if (roadType == "V")
        return all.last(2);
    if (roadType == "X")
        return all;
    throw LevelError("GetListDirection: invalid roadType: " + std::string(roadType));
}

bool IsInsideBoard(Cell gridPos, Cell boardSize) {
    return gridPos.x >= 0 && gridPos.y >= 0 && gridPos.x < boardSize.x && gridPos.y < boardSize.y;
}

RoadMap::RoadMap(const LevelGrid& grid) : m_BoardSize(GetBoardSize(grid)), m_TileAt(MAP_SIDE * MAP_SIDE, -1) {
    for (const CellCode& code : GetCellCodes(grid))
        if (IsRoadPiece(code.pieces.back()))
            Add({code.gridPos, code.text, code.pieces.back(), false});

    // A copy, because extending appends to m_Tiles and can move its elements while they are being
    // read.
    const std::vector<RoadCell> gridTiles = m_Tiles;
    for (const RoadCell& tile : gridTiles)
        ExtendRoadTile(tile);
    MeasureExtensions();

    // Extensions were appended, so the first entries are exactly the grid's own tiles. Converting
    // comes last: an 'H' tile in the top row made into 'X' earlier would also have been extended
    // upwards.
    for (RoadCell& tile : std::span(m_Tiles).first(gridTiles.size()))
        UpdateRoadTileTypeIfNeeded(tile);
}

const RoadCell* RoadMap::Find(Cell gridPos) const {
    const int slot = SlotOf(gridPos);
    // The pointer leads into m_Tiles, so adding a tile can invalidate it.
    return slot < 0 || m_Tiles.empty() || m_TileAt[slot] < 0 ? nullptr : &m_Tiles[m_TileAt[slot]];
}

bool RoadMap::IsRoad(Cell gridPos, std::string_view roadType) const {
    const RoadCell* tile = Find(gridPos);
    // A crossing counts as road of either direction.
    return tile && (tile->roadType == roadType || tile->roadType[0] == 'X');
}

bool RoadMap::IsRoadNeighborTile(Cell gridPos) const {
    return std::ranges::any_of(LIST_DIRECTION, [&](Cell step) { return IsRoad(gridPos + step); });
}

Cells RoadMap::GetEmptyTiles() const {
    Cells cells;
    // Goes column by column and keeps the cells beside a road; touching one only at a corner is
    // not enough.
    for (int x = m_ExtendBounds.min.x; x <= m_ExtendBounds.max.x; ++x)
        for (int y = m_ExtendBounds.min.y; y <= m_ExtendBounds.max.y; ++y)
            if (!IsRoad({x, y}) && IsRoadNeighborTile({x, y}))
                cells.emplace_back(x, y);
    return cells;
}

void RoadMap::Add(RoadCell tile) {
    if (IsRoad(tile.gridPos))
        throw LevelError("Two roads overlap at " + DescribeCell(tile.gridPos));
    // The size before the push is the new tile's index. For a cell outside the table the slot is
    // -1, and at() throws.
    m_TileAt.at(SlotOf(tile.gridPos)) = static_cast<int>(m_Tiles.size());
    m_Tiles.push_back(std::move(tile));
}

// Called once the grid's roads are all in, so that the line of an exit can be traced back over them.
void RoadMap::ExtendRoadTile(const RoadCell& tile) {
    for (Cell step : GetListDirection(tile.roadType)) {
        // Only steps that lead off the board get an extension, so a crossing in a corner gets two.
        if (IsInsideBoard(tile.gridPos + step, m_BoardSize))
            continue;
        const int extension = ExtensionLength(step, m_BoardSize);
        for (Cell cell : GetRun(tile.gridPos + step, step, extension))
            Add({cell, "EXTEND", tile.roadType, true});
        // The extra 1 is the edge tile itself. With an extension of 10 and five more road cells
        // behind the edge tile, `from` moves five cells inwards and the length is 16.
        RoadExit exit{tile.gridPos, step, extension + 1};
        // Without the board check the trace could run on into an extension already laid on the
        // opposite side.
        for (; IsInsideBoard(exit.from - step, m_BoardSize) && IsRoad(exit.from - step); exit.from -= step)
            ++exit.length;
        m_Exits.push_back(exit);
    }
}

void RoadMap::MeasureExtensions() {
    bool isFirst = true;
    for (const RoadCell& tile : m_Tiles) {
        if (!tile.isExtension)
            continue;
        // The first extension sets the box and later ones widen it. The margin of one cell takes
        // in the ground beside the outermost roads, which GetEmptyTiles looks for.
        m_ExtendBounds.min = isFirst ? tile.gridPos - 1 : glm::min(m_ExtendBounds.min, tile.gridPos - 1);
        m_ExtendBounds.max = isFirst ? tile.gridPos + 1 : glm::max(m_ExtendBounds.max, tile.gridPos + 1);
        isFirst = false;
    }
}

void RoadMap::UpdateRoadTileTypeIfNeeded(RoadCell& tile) const {
    if (ShouldConvertToCrossroad(tile))
        tile.roadType = "X";
}

bool RoadMap::ShouldConvertToCrossroad(const RoadCell& tile) const {
    // An 'X' tile is tested against 'H', but stays 'X' whatever the result.
    const std::string_view across = tile.roadType == "H" ? "V" : "H";
    // One side is enough, so a side road that ends here makes a crossing too. An 'H' tile at (4,
    // 4) is converted when (4, 5), (4, 6) and (4, 7) are all 'V' or 'X'; two such cells would not
    // do.
    return std::ranges::any_of(GetListDirection(across),
                               [&](Cell step) { return HasEnoughNeighboringRoads(tile.gridPos, step, across); });
}

bool RoadMap::HasEnoughNeighboringRoads(Cell gridPos, Cell step, std::string_view roadType) const {
    for (int i = 1; i <= JUNCTION_ARM_LENGTH; ++i)
        if (!IsRoad(gridPos + step * i, roadType))
            return false;
    return true;
}

} // namespace Vorn::Zoomjam
