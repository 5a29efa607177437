#pragma once

#include "core/GameBehaviour.h"
#include "modes/driveout/DriveOutConfig.h"

namespace Vorn {
class RandomPro;
}

namespace Vorn::DriveOut {

class Car;
class EntranceAndExit;
class Waypoint;

/// The roundabout's rules. A tapped car leaves if it stands at the exit of its colour, and otherwise steps on or says
/// which exit it wants. When none can leave, all turn together until one can. It is won when no car is left, and it
/// cannot be lost.
class CarsController : public GameBehaviour {
public:
    /// The cars in play. A car's tap is bound to its place in this list.
    std::vector<Ref<Car>> cars;
    int moveCount = 0;
    /// False while any car moves.
    bool isCarClickable = true;
    Ref<Node> carHolder;
    Ref<Node> disabledCarHolder;

    int MovingCarsCount() const { return m_MovingCarsCount; }

    /// Starts with just three of the cars, one of each colour.
    void OpeningLevel(int seed);
    void InitializeCars(int seed, int minCount);

    void HandleCarClick(int carIndex);
    void HandleCarMovementStateChange(Car& car, bool isMoving);

    /// The first car that can leave now, if any.
    Car* GetCarAtSuitableWaypoint() const;
    void MoveAllCar() { MoveAllCarAlongCircle(2); }

private:
    static const std::vector<WaypointPosition>& WaypointPosList();
    static Waypoint& GetNextWaypoint(const Car& car, int waypointTravel);
    static void StartLap(Car& car);
    static void MoveCarOn(Car& car, int waypointTravel);

    std::vector<Car*> ActiveCars() const;
    void InitCarsMovement();
    void AssignCarEvent();
    void InitCarsColor(int seed, int minCount);
    ColorType GetColorTypeForCar(RandomPro& random, int minCount) const;

    void MoveCarWhenBlocked();
    bool CheckIfPossibleMove() const { return GetCarAtSuitableWaypoint() != nullptr; }
    int GetOptimalSplitPointDistance() const;
    void MoveAllCarAlongCircle(int waypointTravel);

    void HandleSplitPointCarClick(Car& car, int carIndex);
    void MoveCarAlongCircle(Car& car);
    Car* GetCarAhead(const Car& car) const;

    void ProcessCarExit(Car& car, int carIndex);
    void ProcessNextCarInLine(EntranceAndExit& exit, int carIndex);
    void RemoveCarFromList(int carIndex);
    void CheckEmptyLinkWaypoint();
    void MoveCarInAndReassign(Car& car, EntranceAndExit& exit, int carIndex);
    void MoveCarInAndAdd(Car& car, EntranceAndExit& exit);
    void MoveCarIn(Car& car, EntranceAndExit& exit);

    int m_MovingCarsCount = 0;
    std::map<ColorType, int> m_ColorTypeCountDict;
    std::vector<int> m_ListLevelTutorial{1};
};

} // namespace Vorn::DriveOut
