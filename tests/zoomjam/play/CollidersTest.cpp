/*
 * Checks that a moving vehicle touches exactly the cells its planned path crosses. Streets writes
 * a board with one vehicle, plans it to learn its body and path cells, and then puts obstacles on
 * or off that path. RoadColliders plays the resulting text and compares the outcome with the plan.
 * Two tests instead follow the body and its trigger step by step through a turn, and the last one
 * uses a full level.
 */
#include "zoomjam/grid/GridGeometry.h"
#include "zoomjam/play/RoadPlay.h"
#include "zoomjam/vehicle/CarCollider.h"

#include <fmt/format.h>

namespace Vorn::Zoomjam {
namespace {

/// One vehicle heading up the middle of three streets, which a fourth crosses.
class Streets {
public:
    // With cellsBeforeCrossing at 0 the front stands on the crossing, at (3, 4); with 2 it stands
    // at (3, 2). The fill has to come first, because the vehicle's text is put in front of the
    // road letter already in that cell.
    Streets(std::string_view kind, std::string_view move, int cellsBeforeCrossing) {
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                At({x, y}) = y == CROSS_STREET ? (x % 2 ? "X" : "H") : (x % 2 ? "V" : "0");
        std::string& front = At({3, CROSS_STREET - cellsBeforeCrossing});
        front = fmt::format("{}-U-{}-{}", kind, move, front);
        // Planned while the board holds no obstacles. Later calls to Block change the text but not
        // these two lists.
        const VehiclePlan vehicle = PlanBoard(m_Grid, {}).vehicles.at(0);
        m_Body = vehicle.listGridOverlap;
        m_Crossed = GetCrossedCells(vehicle.path);
    }

    /// The cells of the board that the vehicle drives onto.
    Cells Ahead() const {
        // The body's own cells are left out because an obstacle there would overwrite the
        // vehicle's text, and cells past the edge because At has no entry for them.
        Cells cells = m_Crossed;
        std::erase_if(cells, [&](Cell cell) {
            return ContainsCell(m_Body, cell) || !IsInsideBoard(cell, {WIDTH, HEIGHT});
        });
        return cells;
    }

    /// An obstacle's trigger reaches as far into its cell as any.
    void Block(Cell cell) { At(cell) = "O-" + At(cell); }

    void BlockAllElse() {
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                if (!ContainsCell(m_Body, {x, y}) && !ContainsCell(m_Crossed, {x, y}))
                    Block({x, y});
    }

    std::string Text() const {
        std::string text;
        for (const auto& row : m_Grid)
            text += fmt::format("{}\n", fmt::join(row, ","));
        // The end mark closes the grid, so the last row of streets is not read as the line of
        // extras.
        return text + "---";
    }

private:
    static constexpr int WIDTH = 7, HEIGHT = 8, CROSS_STREET = 4;

    // Row 0 of the grid is the top of the board, so y = 0 is found in row 7.
    std::string& At(Cell cell) { return m_Grid[HEIGHT - 1 - cell.y][cell.x]; }

    LevelGrid m_Grid = LevelGrid(HEIGHT, std::vector<std::string>(WIDTH));
    Cells m_Body;
    Cells m_Crossed;
};

class RoadColliders : public RoadPlay {
protected:
    std::string Drive(const Streets& streets) {
        Play(streets.Text(), Mechanics::Obstacle);
        TapCar(0);
        WaitForTheEnd();
        return Outcome();
    }
};

TEST_F(RoadColliders, AFreePathIsDrivenWithEveryOtherCellTaken) {
    StartPlain();
    for (int speed : {1, 2}) {
        GetGame().carSpeedVersion = speed;
        for (const char* kind : {"C", "T"}) {
            for (const char* move : {"S", "L", "R", "UL", "UR", "ZL", "ZR"}) {
                for (int cellsBeforeCrossing : {0, 2}) {
                    // Obstacles fill even the cells beside each turn, so a trigger that reaches
                    // out of the path anywhere ends the run in a crash.
                    Streets streets(kind, move, cellsBeforeCrossing);
                    streets.BlockAllElse();
                    EXPECT_EQ(Drive(streets), "won") << streets.Text();
                }
            }
        }
    }
}

TEST_F(RoadColliders, TheRearOfATurningTruckKeepsToItsPath) {
    for (const auto& [move, cellsBeforeCrossing] : {std::pair("L", 0), {"UR", 2}, {"ZL", 2}}) {
        Play(Streets("T", move, cellsBeforeCrossing).Text(), Mechanics::Obstacle);
        const Car& truck = CarAt(0);
        const Node& body = truck.GetNode().Child(0);
        // The centre of the rearmost cell, stored in the body's own space before the drive, so
        // that ToWorld gives the place of the same spot on the truck at each later step.
        const Vec3 rear = body.ToLocal(Level().GetWorldPosFromGridPos(truck.listGridOverlap.back()));
        Cells way = GetCrossedCells(Level().Plan().vehicles[0].path);
        // The truck starts with its rear behind the path, so the cells it stands on count as part
        // of the way.
        way.insert(way.end(), truck.listGridOverlap.begin(), truck.listGridOverlap.end());
        const std::vector<Vec3> centres = Level().GetWorldPositions(way);

        for (TapCar(0); !truck.isGetOut; driver.Step())
            ASSERT_TRUE(std::ranges::any_of(centres, [&](Vec3 centre) {
                return glm::distance(centre, body.ToWorld(rear)) < 0.52f;
            })) << move;
    }
}

TEST_F(RoadColliders, WhileAVehicleTurnsItsTriggerPointsTheWayItsBodyDoes) {
    // The node turns about the front ahead of the body, which comes round behind it. A trigger that turned with the
    // node would reach out of the drawn body at the front, and a walker beside the crossing would be hit untouched.
    for (const char* kind : {"C", "T"}) {
        for (const char* move : {"L", "R", "UL", "ZR"}) {
            Play(Streets(kind, move, 2).Text(), Mechanics::Obstacle);
            const Car& car = CarAt(0);
            const Node& body = car.GetNode().Child(0);
            const Node& trigger = car.carCollider->GetNode();
            int turning = 0;
            float widest = 0;
            // The finer step gives enough samples within a turn to catch a brief difference
            // between the two directions.
            for (TapCar(0); !car.isGetOut; driver.Step(1.0 / 240)) {
                const Vec3 heading = car.GetNode().Up();
                // Within about 2.6 degrees of a grid axis the vehicle counts as driving straight,
                // and the sample is skipped.
                if (std::max(std::abs(heading.x), std::abs(heading.y)) > 0.999f)
                    continue;
                ++turning;
                const float along = glm::dot(trigger.Up(), body.Rotation() * Axis::FORWARD);
                // Rounding can push the dot product just above 1, where acos would give NaN.
                widest = std::max(widest, glm::degrees(std::acos(std::min(along, 1.0f))));
            }
            // Without this, a drive in which no turn was sampled would pass with a widest angle of
            // 0.
            EXPECT_GT(turning, 10) << kind << "-" << move;
            EXPECT_LT(widest, 1) << "degrees between trigger and body of " << kind << "-" << move;
        }
    }
}

TEST_F(RoadColliders, AnythingOnAnyCellOfThePathIsHit) {
    StartPlain();
    GetGame().carSpeedVersion = 2;
    for (const Streets& empty : {Streets("T", "UL", 2), Streets("C", "ZR", 0)}) {
        for (Cell cell : empty.Ahead()) {
            // A fresh copy for each cell keeps a single obstacle on the board, so the crash can
            // only come from that cell.
            Streets streets = empty;
            streets.Block(cell);
            EXPECT_EQ(Drive(streets), "CarCrash") << streets.Text();
        }
    }
}

TEST_F(RoadColliders, OnACrowdedBoardAVehicleCrashesExactlyWhenItsPathIsBlocked) {
    StartPlain();
    int free = 0, car = 0;
    // The level is started again for each vehicle, so each one meets the full board. The number of
    // vehicles is known only once it has been loaded, hence the check at the end.
    do {
        Run("start Normal 700");
        Playtest::ClosePopups(driver);
        // Asked before the tap, while the vehicle still stands in its place.
        const bool isFree = CarsController::IsFreeMovePath(CarAt(car));
        TapCar(car);
        WaitUntil([&] { return !CarAt(car).isMoving; });
        EXPECT_EQ(Rules().IsLockMove(), !isFree) << CarAt(car).GetNode().Name();
        free += isFree;
    } while (++car < std::ssize(Level().listCar));
    // Both outcomes have to occur, or the comparison above would have tested only one of them.
    EXPECT_GT(free, 0);
    EXPECT_GT(car - free, 10);
}

} // namespace
} // namespace Vorn::Zoomjam
