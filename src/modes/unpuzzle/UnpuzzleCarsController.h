#pragma once

#include "core/GameBehaviour.h"
#include "engine/scene/Template.h"

#include <span>

namespace Engine {
class Camera;
}

namespace Vorn::Unpuzzle {

class Car;
class OutlineWaypoint;
class UnpuzzleObject;

/// The rules of an Escape level, and its helpers. A tapped car drives straight on for one move, until it hits
/// something, parks or reaches the road to the exit. The state of play lives on the board and its cars.
class UnpuzzleCarsController : public GameBehaviour {
public:
    Template<> m_TemplateCarHitParticle;
    Template<> m_TemplateCarOutParticle;
    Template<> m_TemplateParkingBlockParticle;
    Template<> m_TemplateCarRevealParticle;

    void OnSpawnLevel();

    static bool CanStartMoveCar(const Car& car);
    void StartMoveCar(Car& car);
    /// A collision.
    void StopMoveCar(Car& car, UnpuzzleObject& objectGetHit, Vec3 hitPos);
    /// The car has reached the parking block at `movePos`.
    void StopMoveCar(Car& car, Vec3 movePos);
    void StartMoveCarOutline(Car& car, int startIndex, std::span<const Ref<OutlineWaypoint>> points);
    void HandleCarExit(const Car& car);

    /// Counts every hidden car down: once for each car that leaves its cell for good.
    void UpdateHiddenCars();
    static void CheckLoseCondition();
    static bool CheckIfAllCarIsBlocked();
    static void Lose(LoseType loseType);

    /// Each returns false, and does nothing, when it finds nothing to act on.
    static bool ShowHint();
    bool RemoveRandomCar();
    static void AddMoves(int moves);

    static bool IsVisible(const Node& node);
    static Camera& MainCamera();
    static const std::vector<Ref<Car>>& ListCars();

private:
    static bool IsObjectAheadRotating(const Car& car);
    static bool IsAnyCarLeft();
    static bool IsAnyCarWaiting();
    static void UpdateUIOnStartCar() { AddMoves(-1); }
    static void UpdateUIOnStartMoveCarOut();
    static void UpdateBarrierDisplay(float angle);
    static void BlinkAllCarWhenStuck();

    void Update() override;
    /// Wins or loses the level if it is decided: at once, or else as soon as play goes on.
    void Judge();

    /// The effect is gone after a second.
    static void HandleParticleEffect(const Template<>& particle, Vec3 pos);
    void HandleCarExitParticle(const Car& car) const;
    void HandleCollisionEffect(Vec3 hitPos) const { HandleParticleEffect(m_TemplateCarHitParticle, hitPos); }
    void HandleCarRevealParticle(Vec3 pos) const { HandleParticleEffect(m_TemplateCarRevealParticle, pos); }
    void HandleCarExitParkingBlock(Vec3 pos) const { HandleParticleEffect(m_TemplateParkingBlockParticle, pos); }

    std::vector<int> m_ListTutorialLevel{1, 2, 3};
    bool m_IsVerdictOwed = false;
};

} // namespace Vorn::Unpuzzle
