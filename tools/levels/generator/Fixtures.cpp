/*
 * Writes the rescue cells and the gates into a draft whose streets are already drawn, before any
 * vehicle is parked. The rescue goes first, then the gates one at a time, and dice choose among
 * the sites still open. Object codes go straight into the draft, while the cells to keep free
 * gather in one Fixtures value, which later gates read for spacing and the parking step reads
 * afterwards. The first fixture without a site ends the work.
 */
#include "levels/generator/Fixtures.h"

#include "zoomjam/grid/GridGeometry.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vorn::Levels {
namespace {

/// Far enough apart that each fixture is plainly its own.
constexpr int FIXTURE_SPACING = 3;

// Holds references to the draft, roads and dice, so it must not outlive them. AddRescue has to run
// before AddGates, because it assigns keptClear instead of adding to it.
class FixturePlacer {
public:
    FixturePlacer(LevelDraft& draft, const RoadMap& roads, Dice& dice) : m_Draft(draft), m_Roads(roads), m_Dice(dice) {}

    bool AddGates(Gate::Kind kind, int count) {
        for (int i = 1; i <= count; ++i) {
            // The sites are listed afresh for each gate, since the one before has taken its verges
            // and added to keptClear.
            const std::vector<Cells> sites = FindGateSites();
            if (sites.empty())
                return false;
            const Gate& gate = fixtures.gates.emplace_back(kind, m_Dice.Pick(sites));
            WriteGate(gate, i);
            std::ranges::copy(gate.cells, std::back_inserter(fixtures.keptClear));
        }
        return true;
    }

    /// The rescue vehicle comes in at the bottom, and its goal lies in the top third, on the far side.
    bool AddRescue(const std::string& type) {
        // Needs a road in the bottom row, or there is nothing to pick from; the street planner
        // keeps a downward exit open. For a rescue its end margin is 2, so row 1 lies on the same
        // straight exit road.
        Cells starts;
        for (int x = 0; x < m_Draft.Size().x; ++x)
            if (m_Roads.IsRoad({x, 0}))
                starts.emplace_back(x, 1);
        const Cell start = m_Dice.Pick(starts);

        std::vector<std::pair<Cell, Cell>> goals;
        for (Cell cell : m_Draft.AllCells())
            for (Cell side : LIST_DIRECTION)
                if (IsGoal(cell, side, start))
                    goals.emplace_back(cell, side);
        if (goals.empty())
            return false;
        const auto [goal, side] = m_Dice.Pick(goals);

        m_Draft.Object(start) = type + "-S-U";
        m_Draft.Object(goal) = type + "-F-" + GetObjDirection(side);
        fixtures.closed = {start, start + STEP_DOWN};
        fixtures.keptClear = {goal, goal + side};
        return true;
    }

    Fixtures fixtures;

private:
    bool IsPlainRoad(Cell cell) const {
        return m_Draft.Contains(cell) && m_Roads.IsRoad(cell) && !m_Roads.IsCrossing(cell);
    }

    // The goal is a plain road cell beside a free verge, at least two columns from the start. On a
    // board 18 high, 3 * y >= 33 and y < 15 leave rows 11 to 14.
    bool IsGoal(Cell cell, Cell side, Cell start) const {
        const int height = m_Draft.Size().y;
        return IsPlainRoad(cell) && m_Draft.IsFreeVerge(cell + side) && std::abs(cell.x - start.x) >= 2 &&
               3 * cell.y >= 2 * height - 3 && cell.y < height - 3;
    }

    /// Gates stand at the mouth of a junction, as in a real town, which also leaves the rest of the street in one
    /// piece.
    std::vector<Cells> FindGateSites() const {
        std::vector<Cells> sites;
        for (Cell verge : m_Draft.AllCells()) {
            // Right and up are enough: each strip is found once, from its left or lower verge. The
            // opposite steps would list it again the other way round.
            for (Cell across : {STEP_RIGHT, STEP_UP}) {
                int lanes = 0;
                while (IsPlainRoad(verge + across * (lanes + 1)))
                    ++lanes;
                const Cell along = TurnStep(across, 'L');
                const Cell lane = verge + across;
                // The first lane must touch a crossing on one side or the other along the street.
                if (lanes == 0 || (!m_Roads.IsCrossing(lane + along) && !m_Roads.IsCrossing(lane - along)))
                    continue;
                // The run takes in both verges, so two lanes give four cells.
                if (Cells cells = GetRun(verge, across, lanes + 2); IsGateSite(cells))
                    sites.push_back(std::move(cells));
            }
        }
        return sites;
    }

    bool IsGateSite(const Cells& cells) const {
        const auto isCrowded = [&](Cell cell) {
            return std::ranges::any_of(fixtures.keptClear,
                                       [&](Cell other) { return GetDistance(cell, other) < FIXTURE_SPACING; });
        };
        const auto isOnTheEdge = [&](Cell cell) { return !m_Draft.IsInner(cell); };
        return m_Draft.IsFreeVerge(cells.front()) && m_Draft.IsFreeVerge(cells.back()) &&
               std::ranges::none_of(cells, isCrowded) && std::ranges::none_of(cells, isOnTheEdge);
    }

    void WriteGate(const Gate& gate, int id) {
        const Cells& cells = gate.cells;
        const std::string facing = GetObjDirection(cells[1] - cells[0]);
        // Alternate barriers and walkers start the other way round, so that they are not all in step.
        const bool isOdd = id % 2 == 1;
        switch (gate.kind) {
        case Gate::Kind::Crosswalk:
            // The whole run is marked first, then the walker's two codes replace the marks on the
            // verges.
            for (Cell cell : cells)
                m_Draft.Object(cell) = "CW";
            m_Draft.Object(cells.front()) = fmt::format("P-{}-{}", id, isOdd ? 'S' : 'F');
            m_Draft.Object(cells.back()) = fmt::format("P-{}-{}", id, isOdd ? 'F' : 'S');
            break;
        case Gate::Kind::TimedBarrier:
            // This code carries the lanes alone, the move barrier's the whole run: for two lanes,
            // 2 here and 4 below.
            m_Draft.Object(cells.front()) = fmt::format("TL-{}-{}", facing, cells.size() - 2);
            break;
        case Gate::Kind::MoveBarrier:
            m_Draft.Object(cells.front()) = fmt::format("BR-{}-{}-{}", isOdd ? 'C' : 'O', facing, cells.size());
            break;
        }
    }

    LevelDraft& m_Draft;
    const RoadMap& m_Roads;
    Dice& m_Dice;
};

} // namespace

// When something does not fit, the draft may already hold some of the fixtures, so the caller has
// to drop it.
std::optional<Fixtures> PlaceFixtures(LevelDraft& draft, const RoadMap& roads, const Recipe& recipe, Dice& dice) {
    FixturePlacer placer(draft, roads, dice);
    const bool fits = (recipe.rescueType.empty() || placer.AddRescue(recipe.rescueType)) &&
                      placer.AddGates(Gate::Kind::Crosswalk, recipe.pedestrians) &&
                      placer.AddGates(Gate::Kind::TimedBarrier, recipe.timedBarriers) &&
                      placer.AddGates(Gate::Kind::MoveBarrier, recipe.moveBarriers);
    return fits ? std::optional(std::move(placer.fixtures)) : std::nullopt;
}

} // namespace Vorn::Levels
