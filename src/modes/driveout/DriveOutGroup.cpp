/*
 * Builds a roundabout level from its template, tears it down, and passes on the counts that its
 * controller keeps.
 */
#include "modes/driveout/DriveOutGroup.h"

#include "core/flow/GamePlayGroup.h"
#include "engine/tween/Tweens.h"
#include "modes/driveout/Car.h"
#include "modes/driveout/CarsController.h"
#include "modes/driveout/DriveOutLevel.h"
#include "modes/driveout/TweenIds.h"

#include <fmt/core.h>

namespace Vorn::DriveOut {

void DriveOutGroup::SetNewLevel(int level) {
    ClearCurrentLevel();
    SpawnLevel(GamePlayGroup::GetLevelDriveOut(level));
}

void DriveOutGroup::ClearCurrentLevel() {
    // The tagged tweens go first, as their callbacks use nodes that are about to be destroyed.
    for (std::string_view id : TweenIds::ALL)
        Tweens::Kill(id);
    DestroyChildrenNamed("Level");
}

int DriveOutGroup::GetMovedCount() {
    return driveOutLevel ? driveOutLevel->carsController->moveCount : 0;
}

// Gives the cars in motion at this moment, not a total of those that have left.
int DriveOutGroup::GetCountCarOut() {
    return driveOutLevel ? driveOutLevel->carsController->MovingCarsCount() : 0;
}

void DriveOutGroup::SpawnParticle(const Car* car) {
    if (!car)
        return;
    // Placed under the root, so it does not travel with the car.
    Node& effect = templateCarOutParticle.Instantiate(Node::Root(), car->GetNode().Position() + 0.3f * Axis::UP);
    Tweens::Delay(effect, 1, [&effect] { effect.Destroy(); });
}

// Builds from `m_Level` as it is, without the lookup that SetNewLevel makes.
void DriveOutGroup::TestSpawnLevel() {
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
    GamePlay().ShowEnvironment(&GetNode());
    SpawnLevel(m_Level);
}

void DriveOutGroup::SpawnLevel(int level) {
    driveOutLevel = templateDriveOutLevel.Instantiate(GetNode());
    driveOutLevel->GetNode().SetName(fmt::format("Level_{}", level));
    driveOutLevel->Init(level);
}

} // namespace Vorn::DriveOut
