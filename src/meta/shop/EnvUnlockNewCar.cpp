/*
 * Moves a car along three marks: it is created at the start mark, waits at the middle one and is
 * destroyed at the end one. The ways in differ in which car they pick, the ways out in what
 * follows once it has gone. Arriving brings up the next button of the reveal's screen, so a way in
 * has to come before a way out.
 */
#include "meta/shop/EnvUnlockNewCar.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/tween/Tweens.h"
#include "meta/shop/ScreenShop.h"
#include "meta/shop/ScreenUnlockNewCar.h"
#include "ui/UIGroup.h"
#include "zoomjam/vehicle/Car.h"
#include "zoomjam/vehicle/CarInfo.h"
#include "zoomjam/vehicle/CarParticle.h"
#include "zoomjam/vehicle/CarSkin.h"

namespace Vorn {
namespace {

// For each of the two drives, in and out.
constexpr float DRIVE_SECONDS = 0.5f;
/// The place, in a car's list of paints, of the one that it wears in the shop.
constexpr int SHOWCASE_PAINT = 4;

void ShowHomeEnvironment() {
    GamePlayGroup& gamePlay = GameAccess::GamePlay();
    gamePlay.ShowEnvironment(&gamePlay.envHomeScreen->GetNode());
}

} // namespace

void EnvUnlockNewCar::ShopShowUnlockCarIn() {
    DriveIn(Config().shopConfig->GetCarData());
}

// When the catalogue has no car for the player's level, this shows the car in use and unlocks
// nothing. Otherwise the new car is owned and worn from the moment it starts to drive in, before
// the player has pressed anything.
void EnvUnlockNewCar::GameplayShowUnlockCarIn() {
    PlayerSecret& player = PlayerData();
    const CarData* data = Config().shopConfig->GetCarData(player.level);
    if (!data)
        return ShopShowUnlockCarIn();
    DriveIn(*data).carSkin->SetColor(data->materialConfig.GetElementAt(SHOWCASE_PAINT));
    ShopConfig::SetItemState(player.unlockedCarSkin, *data, ItemState::Unlocked);
    player.currentSkinIndex = data->id;
}

// The scroll comes after ShowScreen, because showing the shop first redraws its current tab.
void EnvUnlockNewCar::ShopShowUnlockCarOut() {
    DriveOff([] {
        ShowHomeEnvironment();
        UI().ShowScreen(UI().GetScreenShop());
        UI().GetScreenShop()->ScrollToItemCar(PlayerData().currentSkinIndex);
    });
}

void EnvUnlockNewCar::GameplayShowUnlockCarOut() {
    DriveOff([] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); });
}

void EnvUnlockNewCar::RegularShowUnlockCarOut() {
    DriveOff([] {
        ShowHomeEnvironment();
        UI().HideScreen(UI().GetScreenUnlockNewCar(), false);
    });
}

Node& EnvUnlockNewCar::InstantiateCar(const Template<Zoomjam::Car>& carTemplate) {
    return carTemplate.Instantiate(*carParent).GetNode();
}

// Sets up a car for show instead of play: without its hint and move direction, but with the trail
// for new cars.
Zoomjam::Car& EnvUnlockNewCar::SetupCar(Node& car, Vec3 position, Quat rotation) {
    car.SetPosition(position);
    car.SetRotation(rotation);
    Zoomjam::Car& vehicle = *car.Get<Zoomjam::Car>();
    SetActive(vehicle.carParticle->hint, false);
    vehicle.carParticle->ShowTrailNewCar();
    vehicle.carInfo->HideMoveDirection();
    return vehicle;
}

void EnvUnlockNewCar::AnimateCar(Node& car, Vec3 target, Action onComplete) {
    Tweens::Move(car, target, DRIVE_SECONDS).SetEase(Ease::InOutQuad).OnComplete(std::move(onComplete));
}

Zoomjam::Car& EnvUnlockNewCar::DriveIn(const CarData& data) {
    // A reveal that was cut short has left its car behind.
    if (m_Car)
        m_Car->Destroy();
    m_Car = InstantiateCar(data.templateCar);
    Zoomjam::Car& car = SetupCar(*m_Car, carPosStart->Position(), carPosStart->Rotation());
    // The button waits for the end of the drive, and then for the screen's own delay: 0.5 and 0.3
    // seconds, so about 0.8 from the start.
    AnimateCar(*m_Car, carPosMid->Position(), [] { UI().GetScreenUnlockNewCar()->ShowButtonNext(); });
    return car;
}

// Needs the car that DriveIn made. The callback runs after the car is destroyed, so whatever it
// opens no longer has the old car on stage.
void EnvUnlockNewCar::DriveOff(Action onGone) {
    AnimateCar(*m_Car, carPosEnd->Position(), [this, onGone = std::move(onGone)] {
        m_Car->Destroy();
        onGone();
    });
}

} // namespace Vorn
