#pragma once

#include "modes/unpuzzle/grid/GridRules.h"

namespace Vorn::Unpuzzle {

/// An Escape board without a scene, on which one move is over before the next begins. Cars and rotators are numbered
/// in the reading order of the grid that it was made from.
class CarPark {
public:
    static constexpr int UNLINKED = -1;

    struct Car {
        GridPos cell;
        GridPos step;
        int hiddenCount = 0;
        int rotator = UNLINKED;
        bool isOut = false;

        bool CanBeTapped() const { return !isOut && hiddenCount == 0; }
    };

    /// What a tap on a car leads to. `Leave` is by the road or into a parking block.
    enum class Outcome { Nothing, Slide, Leave };

    explicit CarPark(const Grid& grid);

    const std::vector<Car>& Cars() const { return m_Cars; }
    const std::vector<GridPos>& Rotators() const { return m_Rotators; }
    bool IsWon() const;

    Outcome Foresee(int car) const { return Trace(m_Cars[car]).first; }
    void Drive(int car);

    /// The angle that a press would turn by, or 0.
    int GetTurnAngle(int rotator) const;
    void Press(int rotator);

    /// Equal for two states of one board exactly when the same moves lie ahead of both.
    std::string Key() const;

private:
    bool Contains(GridPos cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < m_Size.x && cell.y < m_Size.y; }
    int IndexOf(GridPos cell) const { return cell.x + cell.y * m_Size.x; }
    /// The outcome, and the last cell that the car reaches.
    std::pair<Outcome, GridPos> Trace(const Car& car) const;
    void Link(const Connection& connection);

    Vec2i m_Size;
    std::vector<ObjectType> m_Cells;
    std::vector<Car> m_Cars;
    std::vector<GridPos> m_Rotators;
};

} // namespace Vorn::Unpuzzle
