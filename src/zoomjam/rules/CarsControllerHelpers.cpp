/*
 * Carries out the helpers: showing a hint, and having a helicopter take away a random car or
 * barrier. A picked object gets isGetOut at once, before its flight, so counts, path tests and
 * further picks already leave it out. The flight's finish callback then leads to FinishCarRemove,
 * which decides whether the level is won. Several flights may overlap, and the last to end makes
 * that decision.
 */
#include "core/audio/AudioController.h"
#include "core/random/RandomUtils.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/Barrier.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/rules/HelicopterFlight.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarParticle.h"

#include <algorithm>

namespace Vorn::Zoomjam {
namespace {

// Filters a copy; the level's own list keeps the removed barriers.
std::vector<Ref<Barrier>> GetRemovableBarriers() {
    std::vector<Ref<Barrier>> barriers = CarsController::ListBarrier();
    std::erase_if(barriers, [](const Barrier* barrier) { return barrier->isGetOut; });
    return barriers;
}

} // namespace

bool CarsController::ShowHint() {
    Car* car = GetHintCar();
    if (!car)
        return false;
    GetAudioController().AddJob({Settings::AudioAction::Start, EventList::Audio::HELPER_HINT});
    UI().GetScreenInGame()->SetHintHelperInteractable(false);
    car->SetActiveHint(true);
    return true;
}

// Works on a copy of the level's list. From two plain cars and a bulldozer the bulldozer is
// dropped; from two bulldozers alone both stay.
CarsController::Cars CarsController::GetRemovableCars() {
    Cars cars = ListCar();
    std::erase_if(cars,
                  [](const Car* car) { return car->isMoving || car->isGetOut || car->carInfo->IsHaveBlindBox(); });
    // The obstacles need their bulldozers, so those go last.
    const auto isBulldozer = [](const Car* car) { return car->IsBulldozer(); };
    if (!std::ranges::all_of(cars, isBulldozer))
        std::erase_if(cars, isBulldozer);
    return cars;
}

bool CarsController::RemoveRandomCar() {
    const Cars cars = GetRemovableCars();
    if (cars.empty())
        return false;
    Car& car = *RandomUtils::Sample(cars);
    // Marked before counting, so countCarIn leaves this car out: with five cars in, it is 4. The
    // finish callback uses this number, not a new count.
    MarkCarAsRemoved(car);
    const int countCarIn = GetCountCarIn();
    UpdateUIForCarRemove(countCarIn, car);
    ShowTweenRemoveObject(
        car, [this, countCarIn] { FinishCarRemove(countCarIn); }, [&car] { HelicopterArriveCallback(car); });
    return true;
}

void CarsController::MarkCarAsRemoved(Car& car) {
    car.isGetOut = true;
    SetActive(car.carParticle->trailHolder, false);
    HandleCarExitTimer(car);
}

void CarsController::UpdateUIForCarRemove(int countCarIn, const Car& car) {
    // ShowHint switched the hint button off for the hinted car; once that car is taken, the button
    // has to work again.
    if (car.IsShowingHint())
        UI().GetScreenInGame()->SetHintHelperInteractable(true);
    if (countCarIn == 0)
        UI().GetScreenInGame()->SetBtnHelperInteractable(false);
}

// FlyOffWith hides its own helicopter before calling back, so an active one here belongs to
// another flight.
void CarsController::FinishCarRemove(int countCarIn) {
    // A helicopter that is still flying will come here in its turn.
    if (std::ranges::any_of(GetZoomjamLevel().listHelicopter, [](const Node* node) { return node->IsActiveSelf(); }))
        return;
    // The order matters: the rescue car is asked only if the train step returns false, and the win
    // is raised only if both do and no car is left.
    if (!HandleTrainOnLevelWin(countCarIn) && !HandleRescueCarPathFinding() && countCarIn == 0)
        RaiseWin();
}

bool CarsController::CanRemoveBarrier() {
    return !GetRemovableBarriers().empty();
}

bool CarsController::RemoveRandomBarrier() {
    const std::vector<Ref<Barrier>> barriers = GetRemovableBarriers();
    if (barriers.empty())
        return false;
    Barrier& barrier = *RandomUtils::Sample(barriers);
    // From here on the barrier no longer blocks a path, even while it still hangs in the air.
    barrier.isGetOut = true;
    barrier.SetLightStop();
    // The list was made before this barrier was marked, so a size of 1 means that the last one has
    // just been taken.
    if (barriers.size() == 1)
        UI().GetScreenInGame()->ShowHelperRemoveBarrier(false);
    ShowTweenRemoveObject(barrier, [this] {
        UI().GetScreenInGame()->ShowHintBarrier(IsCanHintCarWithBarrier());
        // The flight that took the last vehicle has left the win to this one.
        if (GetCountCarIn() == 0)
            FinishCarRemove(0);
    });
    return true;
}

} // namespace Vorn::Zoomjam
