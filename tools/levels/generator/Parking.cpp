/*
 * Lists the ways a car or truck can stand on the empty streets and drive off the board. For each
 * road cell and direction it builds the bodies that fit, then pairs them with each move whose path
 * is allowed. Cells are turned into bit sets here, so that the traffic step can compare bodies,
 * paths and gates with plain bit operations. Vehicles already parked play no part yet.
 */
#include "levels/generator/Parking.h"

#include "levels/library/LevelGrade.h"
#include "zoomjam/grid/DrivePath.h"
#include "zoomjam/grid/GridGeometry.h"

#include <algorithm>

namespace Vorn::Levels {
namespace {

/// A turn made on the spot is harder to read, so only boards that need the room have them.
constexpr int VEHICLES_FOR_TURNS_ON_THE_SPOT = 27;

class ParkingSurvey {
public:
    ParkingSurvey(const LevelDraft& draft, const RoadMap& roads, const Fixtures& fixtures, const Recipe& recipe)
        : m_Draft(draft), m_Roads(roads), m_Fixtures(fixtures), m_Recipe(recipe), m_Closed(ToSet(fixtures.closed)),
          m_KeptClear(m_Closed | ToSet(fixtures.keptClear)) {
        for (const Gate& gate : fixtures.gates)
            m_GateCells.push_back(ToSet(gate.cells));
    }

    // Bodies are checked before moves, because a path depends on the front, direction and move but
    // not on the vehicle's length.
    void AddParkingsAt(Cell front, Cell direction, std::vector<Parking>& parkings) const {
        std::vector<Parking> bodies;
        for (const char* type : {"C", "T"})
            if (const Cells body = GetRun(front, -direction, GetObjectSize(type)); CanPark(body, direction))
                bodies.push_back(MakeBody(*type, body, direction));
        if (bodies.empty())
            return;
        for (int move = 0; move < std::ssize(MOVE_CODES); ++move) {
            const std::optional<Cells> path = GetCarPath(m_Roads, front, direction, MOVE_CODES[move]);
            if (!path || !IsAllowed(*path, MOVE_CODES[move]))
                continue;
            const Cells crossed = GetCrossedCells(*path);
            // Each move works on a copy, as SetPath adds gate bits to whatever the parking already
            // holds.
            for (Parking parking : bodies)
                if (SetPath(parking, move, crossed))
                    parkings.push_back(parking);
        }
    }

private:
    // Drops cells off the board or off the road. The test has to come before IndexOf: on a board 8
    // wide, (8, 0) would get index 8, which belongs to (0, 1). Paths run on past the edge and
    // gates include verges, so both rely on this.
    CellSet ToSet(std::span<const Cell> cells) const {
        CellSet set;
        for (Cell cell : cells)
            if (m_Draft.Contains(cell) && m_Roads.IsRoad(cell))
                set.set(m_Draft.IndexOf(cell));
        return set;
    }

    // The body must lie on lanes along its own axis and off the kept cells. It may overlap a
    // crossing but not stand wholly on one.
    bool CanPark(const Cells& body, Cell direction) const {
        const auto isLane = [&](Cell cell) {
            return m_Draft.Contains(cell) && m_Roads.IsRoad(cell, direction.x == 0 ? "V" : "H");
        };
        const auto isCrossing = [&](Cell cell) { return m_Roads.IsCrossing(cell); };
        return std::ranges::all_of(body, isLane) && !std::ranges::all_of(body, isCrossing) &&
               (ToSet(body) & m_KeptClear).none();
    }

    Parking MakeBody(char type, const Cells& body, Cell direction) const {
        Parking parking;
        parking.type = type;
        parking.front = body.front();
        parking.direction = direction;
        parking.body = ToSet(body);
        parking.ends = ToSet(std::array{body.front() + direction, body.back() - direction});
        parking.tidiness = RateTidiness(body, direction);
        return parking;
    }

    /// Traffic waits at the stop line, keeps crossings clear and keeps to the right.
    int RateTidiness(const Cells& body, Cell direction) const {
        // A body of two cells waiting just before a crossing rates 10 in the rightmost lane, and
        // 10 - 2 * 4 = 2 with another lane to its right.
        int rating = m_Roads.IsCrossing(body.front()) ? -14 : m_Roads.IsCrossing(body.front() + direction) ? 10 : 0;
        for (Cell cell : body) {
            if (m_Roads.IsCrossing(cell))
                rating -= 6;
            else if (m_Roads.IsRoad(cell + TurnStep(direction, 'R')))
                rating -= 4;
        }
        return rating;
    }

    bool IsAllowed(const Cells& path, std::string_view move) const {
        // A turn on the spot shows as a path that repeats its first cell.
        const bool turnsOnTheSpot = path.size() > 2 && path[0] == path[1];
        return m_Roads.Find(path.back())->isExtension && (m_Recipe.hasZigzags || !IsZigzag(move)) &&
               (!turnsOnTheSpot || m_Recipe.vehicles >= VEHICLES_FOR_TURNS_ON_THE_SPOT);
    }

    /// One crosswalk and one barrier are as much as a player can time with one tap.
    bool SetPath(Parking& parking, int move, const Cells& crossed) const {
        parking.move = move;
        // The vehicle's own cells are taken out, or it would seem to wait for itself.
        parking.path = ToSet(crossed) & ~parking.body;
        parking.nearPath = ToSet(std::span(crossed).subspan(1, GLANCE_CELLS));
        int crosswalks = 0;
        int barriers = 0;
        for (size_t i = 0; i < m_GateCells.size(); ++i) {
            if ((parking.path & m_GateCells[i]).none())
                continue;
            // Bit i stands for fixtures.gates[i]; the traffic step reads it back by the same
            // index.
            parking.gates |= 1u << i;
            ++(m_Fixtures.gates[i].kind == Gate::Kind::Crosswalk ? crosswalks : barriers);
        }
        // Both kinds of barrier share one count, so a timed and a move barrier on one path are too
        // many.
        return crosswalks <= 1 && barriers <= 1 && (parking.path & m_Closed).none();
    }

    const LevelDraft& m_Draft;
    const RoadMap& m_Roads;
    const Fixtures& m_Fixtures;
    const Recipe& m_Recipe;
    // Has to be declared before m_KeptClear, which is initialised from it.
    const CellSet m_Closed;
    const CellSet m_KeptClear;
    std::vector<CellSet> m_GateCells;
};

} // namespace

std::vector<Parking> ListParkings(const LevelDraft& draft, const RoadMap& roads, const Fixtures& fixtures,
                                  const Recipe& recipe) {
    const ParkingSurvey survey(draft, roads, fixtures, recipe);
    std::vector<Parking> parkings;
    for (Cell cell : draft.AllCells())
        if (roads.IsRoad(cell))
            for (Cell direction : LIST_DIRECTION)
                survey.AddParkingsAt(cell, direction, parkings);
    return parkings;
}

} // namespace Vorn::Levels
