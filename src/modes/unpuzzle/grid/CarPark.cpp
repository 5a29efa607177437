/*
 * Plays a level as plain data, with no scene. The constructor turns the grid into cells, cars and
 * rotators; Trace and GetTurnAngle work out what a tap would do without changing anything, and
 * Drive and Press carry it out on the cells and cars together. Key packs the cars' state into a
 * string by which positions can be compared.
 */
#include "modes/unpuzzle/grid/CarPark.h"

#include "modes/unpuzzle/grid/LevelUnpuzzle.h"

#include <algorithm>

namespace Vorn::Unpuzzle {
namespace {

/// Stands for any car in the cells: which one it is matters to no other.
constexpr ObjectType TAKEN = ObjectType::Up;

} // namespace

CarPark::CarPark(const Grid& grid) : m_Size(grid.Width, grid.Height) {
    for (int index = 0; index < std::ssize(grid.Cells); ++index) {
        const auto type = static_cast<ObjectType>(grid.Cells[index]);
        const GridPos cell{index % grid.Width, index / grid.Width};
        m_Cells.push_back(IsCar(type) ? TAKEN : type);
        if (type == ObjectType::Rotator)
            m_Rotators.push_back(cell);
        if (IsCar(type)) {
            const int number = grid.Numbers.empty() ? 0 : grid.Numbers[index];
            // A negative number is taken as 1, so that car is revealed by the first drive that
            // moves another.
            m_Cars.push_back({cell, GetStep(GetHeading(type)), number < 0 ? 1 : number});
        }
    }
    for (const Connection& connection : grid.Connections)
        Link(connection);
}

void CarPark::Link(const Connection& connection) {
    for (int rotator = 0; rotator < std::ssize(m_Rotators); ++rotator)
        if (IndexOf(m_Rotators[rotator]) == connection.Index)
            for (Car& car : m_Cars)
                // A car away from the rotator is not linked, as the game links none: a turn would throw it off.
                if (std::ranges::count(connection.Connects, IndexOf(car.cell)) > 0 &&
                    IsConnectPointNearConnection(IndexOf(car.cell), connection.Index, m_Size.x, m_Size.y))
                    car.rotator = rotator;
}

bool CarPark::IsWon() const {
    return std::ranges::all_of(m_Cars, &Car::isOut);
}

std::pair<CarPark::Outcome, GridPos> CarPark::Trace(const Car& car) const {
    if (!car.CanBeTapped())
        return {Outcome::Nothing, car.cell};
    for (GridPos cell = car.cell;; cell += car.step) {
        const GridPos next = cell + car.step;
        // Beyond the edge counts as a parking block, as both let the car leave. A car in column 1
        // heading right with column 4 taken slides to column 3; with column 2 taken it does
        // nothing.
        const ObjectType ahead = Contains(next) ? m_Cells[IndexOf(next)] : ObjectType::ParkingBlock;
        if (ahead == ObjectType::ParkingBlock)
            return {Outcome::Leave, cell};
        if (ahead == TAKEN || ahead == ObjectType::Rotator)
            return {cell == car.cell ? Outcome::Nothing : Outcome::Slide, cell};
    }
}

void CarPark::Drive(int index) {
    Car& car = m_Cars[index];
    const auto [outcome, end] = Trace(car);
    if (outcome == Outcome::Nothing)
        return;
    m_Cells[IndexOf(car.cell)] = ObjectType::Empty;
    car.cell = end;
    car.rotator = UNLINKED;
    car.isOut = outcome == Outcome::Leave;
    if (!car.isOut)
        m_Cells[IndexOf(end)] = TAKEN;
    // The comparison yields 1 or 0, so a count of 1 drops to 0 and 0 stays there.
    for (Car& other : m_Cars)
        other.hiddenCount -= other.hiddenCount > 0;
}

int CarPark::GetTurnAngle(int rotator) const {
    std::vector<GridPos> linked;
    for (const Car& car : m_Cars)
        if (car.rotator == rotator)
            linked.push_back(car.cell);
    const auto isRoad = [this](GridPos cell) { return Contains(cell) && m_Cells[IndexOf(cell)] == ObjectType::Empty; };
    const int angle = ChooseTurn(m_Rotators[rotator], linked, isRoad).angle;
    // Four links turn untested, which round a rotator on the edge of a malformed level would leave the board.
    const bool staysOn =
        std::ranges::all_of(linked, [&](GridPos cell) { return Contains(TurnCell(cell, m_Rotators[rotator], angle)); });
    return staysOn ? angle : 0;
}

void CarPark::Press(int rotator) {
    const int angle = GetTurnAngle(rotator);
    // All old cells are cleared before any new one is filled. In one pass, a car turned onto a
    // neighbour's old cell would be wiped out when that neighbour was cleared.
    for (const Car& car : m_Cars)
        if (car.rotator == rotator)
            m_Cells[IndexOf(car.cell)] = ObjectType::Empty;
    for (Car& car : m_Cars) {
        if (car.rotator == rotator) {
            car.cell = TurnCell(car.cell, m_Rotators[rotator], angle);
            m_Cells.at(IndexOf(car.cell)) = TAKEN;
        }
    }
}

std::string CarPark::Key() const {
    std::string key;
    key.reserve(3 * m_Cars.size());
    // A car on the board takes three bytes and one that is out takes a single byte: with two cars,
    // one of them out, the key is 4 long. The cars keep their order, so none needs a name in the
    // key.
    for (const Car& car : m_Cars) {
        key += char(car.isOut ? -1 : IndexOf(car.cell));
        if (!car.isOut)
            key.append({char(car.hiddenCount), char(car.rotator)});
    }
    return key;
}

} // namespace Vorn::Unpuzzle
