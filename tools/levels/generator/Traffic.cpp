/*
 * Parks the recipe's vehicles one by one, each time taking the best rated of the options left. An
 * option is a parking from ListParkings together with its links to the vehicles already parked:
 * whom it waits for and whom it holds up. Each vehicle parked updates those links and strikes out
 * the options it rules out, so the list shrinks and nothing is ever taken back. Bulldozers come
 * first, each with its obstacle, while their paths are still free. If the options run out, the
 * attempt fails.
 */
#include "levels/generator/Traffic.h"

#include "levels/generator/Parking.h"
#include "levels/generator/WaitGraph.h"
#include "levels/library/LevelGrade.h"
#include "zoomjam/grid/GridGeometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Vorn::Levels {
namespace {

/// Percent of the vehicles, in the order of MOVE_CODES.
constexpr std::array<int, MOVE_CODES.size()> MOVE_SHARES{22, 20, 20, 11, 11, 8, 8};
constexpr int PATHS_PER_GATE = 3;
constexpr int PATHS_PER_OBSTACLE = 2;
constexpr int ZONE_COLUMNS = 2;
constexpr int ZONE_ROWS = 3;
constexpr int WHIM = 24;

struct Option {
    const Parking* parking = nullptr;
    WaitGraph::Links links;
    int chain = 1;
    /// How many parked vehicles it would stand right in front of.
    int givesAway = 0;
};

/// A road cell that only a bulldozer can clear, and how many other paths cross it.
struct Obstacle {
    int cellIndex = 0;
    int paths = 0;
};

// m_Options points into m_Parkings, which is const and so never moves its elements. m_Total must
// be declared before m_TruckShare, which is worked out from it.
class TrafficPlacer {
public:
    TrafficPlacer(LevelDraft& draft, const RoadMap& roads, const Fixtures& fixtures, const Recipe& recipe, Dice& dice)
        : m_Draft(draft), m_Fixtures(fixtures), m_Recipe(recipe), m_Dice(dice),
          m_Parkings(ListParkings(draft, roads, fixtures, recipe)), m_GatePaths(fixtures.gates.size()),
          m_Total(recipe.vehicles + recipe.obstacles), m_TruckShare(m_Total < 34 ? dice.Between(10, 22) : 8) {
        for (const Parking& parking : m_Parkings)
            m_Options.push_back({&parking, {}});
        for (Cell cell : draft.AllCells())
            if (draft.IsInner(cell) && roads.IsRoad(cell) && !roads.IsCrossing(cell) &&
                !ContainsCell(fixtures.keptClear, cell))
                m_InnerLanes.push_back(cell);
    }

    // The first recipe.obstacles vehicles are the bulldozers, so the count in the graph tells
    // which kind is due.
    bool ParkAll() {
        while (m_Graph.Count() < m_Total) {
            const bool isBulldozer = m_Graph.Count() < m_Recipe.obstacles;
            const Option* best = FindBestOption(isBulldozer);
            if (!best)
                return false;
            Park(*best, isBulldozer);
        }
        return true;
    }

private:
    const Option* FindBestOption(bool isBulldozer) {
        const Option* best = nullptr;
        int bestRating = 0;
        for (const Option& option : m_Options) {
            // A bulldozer takes up a car's body, waits for nobody when parked, and needs a cell on
            // its path for the obstacle.
            if (isBulldozer && (option.parking->type != 'C' || option.links.waitsFor || ObstacleSites(option).empty()))
                continue;
            const Parking& parking = *option.parking;
            const int rating =
                RatePuzzle(option) + RateMix(parking) + RateLook(parking) + RateMechanics(parking) + m_Dice.Below(WHIM);
            // Ratings can be negative, so the first option is taken whatever it rates.
            if (!best || rating > bestRating) {
                best = &option;
                bestRating = rating;
            }
        }
        return best;
    }

    int RatePuzzle(const Option& option) const {
        // The depth due grows a little faster than the vehicles. For depth 4 and 10 vehicles it is
        // 1 for the first, 3 for the fourth and 4 from the sixth on. The recipe's depth must be at
        // least 1, since this value is a divisor below.
        const int depthDue = std::min(m_Recipe.depth, 1 + (m_Graph.Count() + 1) * m_Recipe.depth * 5 / (4 * m_Total));
        int rating = 40 * std::min(std::max(option.chain, m_Graph.Depth()), depthDue);
        // Costs 30 for each step by which a chain passes both the depth due and the depth already
        // reached.
        rating -= 30 * std::max(option.chain - std::max(depthDue, m_Graph.Depth()), 0);
        // Once the graph is deep enough, the first term is the same for all options; this one
        // still favours longer chains.
        rating += 12 * std::min(option.chain, depthDue) / depthDue;

        const bool isFree = option.links.waitsFor == 0;
        // Vehicles free now, less those this one would hold up, plus itself if nothing blocks it.
        const int freeAfter = std::popcount(m_Graph.Free() & ~option.links.holdsUp) + isFree;
        // Barriers that switch on every move need spare moves to be had.
        const int freeWanted = 2 + (m_Total >= 20) + 2 * (m_Recipe.moveBarriers > 0);
        rating -= 12 * std::abs(freeAfter - freeWanted);

        // It looks ready to go, because its blocker stands further along than the first few cells.
        const bool isTempting = !isFree && (option.parking->nearPath & m_Occupied).none();
        return rating + 14 * isTempting - 5 * option.givesAway;
    }

    int RateMix(const Parking& parking) const {
        const int parked = m_Graph.Count() + 1;
        // Compares the share due with the count so far. At 22 percent, the tenth vehicle with
        // three of that move parked gives (220 - 300) / 10 = -8.
        int rating = (MOVE_SHARES[parking.move] * parked - 100 * m_MoveCounts[parking.move]) / 10;
        if (parking.type == 'T')
            rating += 100 * m_Trucks + 50 < m_TruckShare * parked ? 16 : -60;
        return rating;
    }

    /// Tidy, spread over the whole board, and where room is short, bumper to bumper.
    int RateLook(const Parking& parking) const {
        const int openEnds = static_cast<int>((parking.ends & ~m_Occupied).count());
        // Open ends cost nothing up to 24 vehicles; with 30, each costs 4.
        return parking.tidiness - 7 * m_ZoneCounts[ZoneOf(parking.front)] -
               openEnds * std::max(m_Total - 24, 0) * 2 / 3;
    }

    int RateMechanics(const Parking& parking) const {
        int rating = 0;
        // A gate or obstacle draws paths until it has its quota. After that a move barrier is
        // strongly avoided, other gates slightly.
        for (size_t i = 0; i < m_GatePaths.size(); ++i)
            if (parking.gates >> i & 1)
                rating += m_GatePaths[i] < PATHS_PER_GATE                       ? 22
                          : m_Fixtures.gates[i].kind == Gate::Kind::MoveBarrier ? -50
                                                                                : -8;
        for (const Obstacle& obstacle : m_Obstacles)
            if (obstacle.paths < PATHS_PER_OBSTACLE && parking.path[obstacle.cellIndex])
                rating += 30;
        return rating;
    }

    int ZoneOf(Cell cell) const {
        const Cell size = m_Draft.Size();
        // Multiplying before dividing keeps the zones whole: on a board 8 by 12, cell (5, 7) gives
        // row 1 and column 1, so zone 3.
        return cell.y * ZONE_ROWS / size.y * ZONE_COLUMNS + cell.x * ZONE_COLUMNS / size.x;
    }

    /// Some way down the bulldozer's path, inside the town and where no other bulldozer would get it first.
    Cells ObstacleSites(const Option& option) const {
        const CellSet sites = option.parking->path & ~option.parking->nearPath & ~m_Driven;
        Cells cells;
        for (Cell cell : m_InnerLanes)
            if (sites[m_Draft.IndexOf(cell)])
                cells.push_back(cell);
        return cells;
    }

    // Takes the option by value, since UpdateOptions erases from the vector it came from.
    void Park(Option option, bool isBulldozer) {
        Parking parking = *option.parking;
        // Comes before the new obstacle is listed, so that a bulldozer's own path is not counted
        // among the others crossing it.
        Count(parking);
        if (isBulldozer) {
            // Whoever waits for the obstacle waits for its bulldozer, so the two are parked as one body.
            const Cell site = m_Dice.Pick(ObstacleSites(option));
            m_Draft.Object(site) = 'O';
            m_Obstacles.push_back({m_Draft.IndexOf(site)});
            parking.type = 'B';
            parking.body.set(m_Draft.IndexOf(site));
        }
        m_Draft.Object(parking.front) =
            fmt::format("{}-{}-{}", parking.type, GetObjDirection(parking.direction), MOVE_CODES[parking.move]);
        m_Occupied |= parking.body;
        m_Driven |= parking.path;
        // Has to come before UpdateOptions, which takes the newcomer's bit from the graph's new
        // count.
        m_Graph.Add(option.links);
        UpdateOptions(parking);
    }

    void Count(const Parking& parking) {
        ++m_MoveCounts[parking.move];
        ++m_ZoneCounts[ZoneOf(parking.front)];
        m_Trucks += parking.type == 'T';
        for (size_t i = 0; i < m_GatePaths.size(); ++i)
            m_GatePaths[i] += parking.gates >> i & 1;
        for (Obstacle& obstacle : m_Obstacles)
            obstacle.paths += parking.path[obstacle.cellIndex];
    }

    // Links only gain bits here. A chain of 0, from overlapping bodies or from ChainThrough,
    // removes an option for good; the one just parked goes too, as it overlaps itself.
    void UpdateOptions(const Parking& parked) {
        const WaitGraph::Set newcomer = WaitGraph::Set{1} << (m_Graph.Count() - 1);
        for (Option& option : m_Options) {
            const Parking& parking = *option.parking;
            if ((parking.path & parked.body).any())
                option.links.waitsFor |= newcomer;
            if ((parking.body & parked.path).any())
                option.links.holdsUp |= newcomer;
            option.givesAway += (parking.body & parked.nearPath).any();
            option.chain = (parking.body & parked.body).any() ? 0 : m_Graph.ChainThrough(option.links);
        }
        std::erase_if(m_Options, [](const Option& option) { return option.chain == 0; });
    }

    LevelDraft& m_Draft;
    const Fixtures& m_Fixtures;
    const Recipe& m_Recipe;
    Dice& m_Dice;
    const std::vector<Parking> m_Parkings;
    std::vector<int> m_GatePaths;
    const int m_Total;
    const int m_TruckShare;

    Cells m_InnerLanes;
    std::vector<Option> m_Options;
    WaitGraph m_Graph;
    CellSet m_Occupied;
    CellSet m_Driven;
    std::vector<Obstacle> m_Obstacles;
    std::array<int, MOVE_CODES.size()> m_MoveCounts{};
    std::array<int, ZONE_COLUMNS * ZONE_ROWS> m_ZoneCounts{};
    int m_Trucks = 0;
};

} // namespace

// The capacity is checked first, because each vehicle needs its own bit in the graph's sets. On
// false the draft may hold part of the traffic and has to be dropped.
bool ParkTraffic(LevelDraft& draft, const RoadMap& roads, const Fixtures& fixtures, const Recipe& recipe, Dice& dice) {
    return recipe.vehicles + recipe.obstacles <= WaitGraph::CAPACITY &&
           TrafficPlacer(draft, roads, fixtures, recipe, dice).ParkAll();
}

} // namespace Vorn::Levels
