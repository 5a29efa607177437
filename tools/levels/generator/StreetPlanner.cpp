#include "levels/generator/StreetPlanner.h"

#include "levels/library/LevelCheck.h"
#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>
#include <set>

namespace Vorn::Levels {
namespace {

constexpr int MAX_TRIES = 200'000;
constexpr int FEWEST_ROAD_CELLS = 30;
/// A board that is mostly grass makes its vehicles needlessly small.
constexpr int LEAST_PERCENT_ROAD = 42;

/// The roads that cross one side of the board, and that side's length.
struct Axis {
    struct Road {
        int first = 0;
        int lanes = 1;
    };

    int Count() const { return static_cast<int>(roads.size()); }

    /// Bands alternate along the side: margin, road, block, road ... margin. Band 2i + 1 is road i.
    int BandOf(int position) const {
        int band = 0;
        for (const Road& road : roads)
            band += (position >= road.first) + (position >= road.first + road.lanes);
        return band;
    }

    std::vector<Road> roads;
    int length = 0;
};

/// Road and block widths read the same from both ends.
Axis RollAxis(int roadCount, int margin, int twoLaneChance, Dice& dice) {
    constexpr int BLOCK_WIDTHS[] = {2, 2, 2, 3, 3, 3, 3, 4};
    std::vector<int> widths(2 * roadCount - 1);
    for (int i = 0; i < roadCount; ++i)
        widths[i] = widths[widths.size() - 1 - i] =
            i % 2 == 0 ? 1 + dice.Chance(twoLaneChance) : dice.Pick(BLOCK_WIDTHS);
    Axis axis{{}, margin};
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i % 2 == 0)
            axis.roads.push_back({axis.length, widths[i]});
        axis.length += widths[i];
    }
    axis.length += margin;
    return axis;
}

/// The town in bands: a place with two odd coordinates is a junction, one with one odd coordinate a stretch of road,
/// and one with none a block. The outermost stretches are the exits.
class Town {
public:
    Town(Axis columns, Axis rows)
        : m_Columns(std::move(columns)), m_Rows(std::move(rows)), m_Last(2 * m_Columns.Count(), 2 * m_Rows.Count()) {}

    Cell Size() const { return {m_Columns.length, m_Rows.length}; }

    /// The blocks that have road all round them, by Euler's formula for a connected plan.
    int CountEnclosedBlocks() const {
        int stretches = 0;
        for (int y = 1; y < m_Last.y; ++y)
            for (int x = 1; x < m_Last.x; ++x)
                stretches += IsOpen({x, y});
        return stretches - m_Columns.Count() * m_Rows.Count() + 1;
    }

    void CloseStretches(int count, Dice& dice) {
        const int symmetry = dice.Below(5);
        for (int tries = 0; count > 0 && tries < 20; ++tries) {
            const int x = dice.Between(0, m_Last.x);
            const Cell place{x, dice.Between(0, m_Last.y)};
            if (!IsOpen(place))
                continue;
            const auto before = m_Closed;
            const bool isHalfTurn = symmetry < 2;
            Close(place);
            Close(isHalfTurn ? m_Last - place : Cell{m_Last.x - place.x, place.y});
            if (symmetry == 2) {
                Close(m_Last - place);
                Close({place.x, m_Last.y - place.y});
            }
            if (IsSound())
                --count;
            else
                m_Closed = before;
        }
    }

    char RoadAt(Cell cell) const {
        const Cell place{m_Columns.BandOf(cell.x), m_Rows.BandOf(cell.y)};
        if (!IsJunction(place))
            return !IsOpen(place) ? LevelDraft::NO_ROAD : place.x % 2 == 1 ? 'V' : 'H';
        const bool isHorizontal = IsOpen(place + STEP_LEFT) || IsOpen(place + STEP_RIGHT);
        const bool isVertical = IsOpen(place + STEP_UP) || IsOpen(place + STEP_DOWN);
        if (!isHorizontal || !isVertical)
            return isHorizontal ? 'H' : 'V';
        // On the board's edge the letter decides whether a road is carried on beyond it, and with which lane marks.
        // The game then makes the cell a crossing by itself.
        if (cell.x == 0 || cell.x == Size().x - 1)
            return IsOpen(place + (cell.x == 0 ? STEP_LEFT : STEP_RIGHT)) ? 'H' : 'V';
        return 'X';
    }

    bool IsCrossing(Cell cell) const {
        const Cell place{m_Columns.BandOf(cell.x), m_Rows.BandOf(cell.y)};
        return IsJunction(place) && CountArms(place) > 2;
    }

private:
    static bool IsJunction(Cell place) { return place.x % 2 == 1 && place.y % 2 == 1; }

    bool IsOpen(Cell place) const {
        return IsInsideBoard(place, m_Last + 1) && (place.x + place.y) % 2 == 1 &&
               !m_Closed.contains({place.x, place.y});
    }

    void Close(Cell place) { m_Closed.insert({place.x, place.y}); }

    int CountArms(Cell junction) const {
        return static_cast<int>(
            std::ranges::count_if(LIST_DIRECTION, [&](Cell step) { return IsOpen(junction + step); }));
    }

    /// No dead ends and no bends, and enough junctions left for the arrows to mean something.
    bool IsSound() const {
        int junctions = 0;
        for (int y = 1; y < m_Last.y; y += 2) {
            for (int x = 1; x < m_Last.x; x += 2) {
                const Cell place{x, y};
                const int arms = CountArms(place);
                if (arms < 2 || (arms == 2 && IsOpen(place + STEP_LEFT) != IsOpen(place + STEP_RIGHT)))
                    return false;
                junctions += arms > 2;
            }
        }
        return 3 * junctions >= 2 * m_Columns.Count() * m_Rows.Count() && HasExits() && IsConnected();
    }

    bool IsConnected() const {
        Cells reached{{1, 1}};
        for (size_t i = 0; i < reached.size(); ++i)
            for (Cell step : LIST_DIRECTION)
                if (const Cell next = reached[i] + step * 2;
                    IsOpen(reached[i] + step) && IsInsideBoard(next, m_Last) && !ContainsCell(reached, next))
                    reached.push_back(next);
        return std::ssize(reached) == m_Columns.Count() * m_Rows.Count();
    }

    bool HasExits() const {
        int sideways = 0;
        int upwards = 0;
        int downwards = 0;
        for (int y = 1; y < m_Last.y; y += 2)
            sideways += IsOpen({0, y});
        for (int x = 1; x < m_Last.x; x += 2) {
            upwards += IsOpen({x, m_Last.y});
            downwards += IsOpen({x, 0});
        }
        return sideways > 0 && upwards > 0 && downwards > 0;
    }

    Axis m_Columns;
    Axis m_Rows;
    Cell m_Last;
    std::set<std::pair<int, int>> m_Closed;
};

/// Small levels are airy and large ones packed, so that boards grow more slowly than the number of vehicles.
int GetRoadCellsWanted(const Recipe& recipe) {
    const int vehicles = recipe.vehicles + recipe.obstacles;
    const int percentParked = std::min(50 + vehicles * 7 / 10, 78);
    const int keptClear = recipe.pedestrians + recipe.timedBarriers + recipe.moveBarriers + recipe.obstacles;
    return vehicles * 215 / percentParked + keptClear;
}

std::optional<Town> RollTown(const Recipe& recipe, Dice& dice) {
    constexpr int SIDE_MARGINS[] = {0, 0, 0, 1, 2, 2};
    const int twoLaneChance = recipe.hasTwoLaneRoads ? std::min(recipe.vehicles * 3 / 2, 60) : 0;
    const int avenues = dice.Between(2, 4);
    const int streets = dice.Between(2, 5);
    const int sideMargin = dice.Pick(SIDE_MARGINS);
    const int endMargin = recipe.rescueType.empty() ? dice.Between(1, 3) : 2;
    Axis columns = RollAxis(avenues, sideMargin, twoLaneChance, dice);
    Town town(std::move(columns), RollAxis(streets, endMargin, twoLaneChance, dice));
    const Cell size = town.Size();
    const bool isPortrait = 10 * size.y >= 12 * size.x && 10 * size.y <= 18 * size.x;
    if (size.x > LARGEST_BOARD.x || size.y > LARGEST_BOARD.y || !isPortrait)
        return std::nullopt;
    return town;
}

int CountRoadCells(const Town& town) {
    int count = 0;
    for (int y = 0; y < town.Size().y; ++y)
        for (int x = 0; x < town.Size().x; ++x)
            count += town.RoadAt({x, y}) != LevelDraft::NO_ROAD;
    return count;
}

LevelDraft DrawTown(const Town& town) {
    LevelDraft draft(town.Size());
    for (Cell cell : draft.AllCells())
        draft.Road(cell) = town.RoadAt(cell);
    const RoadMap roads(draft.Grid());
    for (Cell cell : draft.AllCells())
        if (town.IsCrossing(cell) && !roads.IsCrossing(cell))
            draft.Road(cell) = 'X';
    return draft;
}

} // namespace

LevelDraft PlanStreets(const Recipe& recipe, Dice& dice) {
    const int wanted = std::max(GetRoadCellsWanted(recipe), FEWEST_ROAD_CELLS);
    // A rescue is about choosing a route, so it needs several.
    const int leastBlocks = !recipe.rescueType.empty() || recipe.vehicles >= 16 ? 2 : 1;
    for (int tries = 0; tries < MAX_TRIES; ++tries) {
        std::optional<Town> town = RollTown(recipe, dice);
        if (!town || CountRoadCells(*town) < wanted)
            continue;
        town->CloseStretches(dice.Below(4), dice);
        const int cells = CountRoadCells(*town);
        const bool isSnug = cells >= wanted && cells <= wanted + wanted / 10 + 4 &&
                            100 * cells >= LEAST_PERCENT_ROAD * town->Size().x * town->Size().y;
        if (isSnug && town->CountEnclosedBlocks() >= leastBlocks)
            return DrawTown(*town);
    }
    throw std::runtime_error("no street plan suits " + std::to_string(recipe.vehicles) + " vehicles");
}

} // namespace Vorn::Levels
