#pragma once

#include "core/Vorn.h"
#include "engine/base/Math.h"
#include "engine/scene/Template.h"

namespace Vorn::Zoomjam {

class Car;

/// The effects that the rules set off. Those on the board belong to the level; all but the smoke go after a second.
namespace BoardEffects {

/// For any board. `place` turns the template's own position into the effect's place in the world.
void ShowBriefly(const Template<>& effect, Node& parent, const std::function<Vec3(Vec3 own)>& place);
void ShowExit(const Template<>& effect, Node& parent, const Node& vehicle);

/// A puff where a vehicle leaves the view.
void HandleCarExitParticle(const Car& car);
/// A flash where something was touched.
void HandleCollisionEffect(Vec3 hitPos);
void SpawnParticleExplode(const Car& car);
/// A wreck smokes until KillCarDeadSmoke.
void SpawnCarDeadSmoke(Car& car);
void KillCarDeadSmoke();
/// A lost heart, on the in-game screen over the vehicle.
void HandleLivesLostEffect(const Car& car);

} // namespace BoardEffects
} // namespace Vorn::Zoomjam
