#pragma once

#include "core/Vorn.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Vorn {

class ZoomjamLevelConfig;

/// The bursts and the smoke of the road board. Each burst is over within a second.
void AddEffectTemplates(ZoomjamLevelConfig& config);

namespace Board {

Template<> CarHitEffect();
Template<> CarOutEffect();
/// The marker of a hinted object that is so many cells long, switched off.
Node& AddHint(Node& root, int cells);

/// A column of smoke that goes on for as long as it is switched on.
ParticleSystem& AddSmoke(Node& parent, Vec3 position);
ParticleSystem& AddFire(Node& parent, Vec3 position);
/// The pulsing halo of a lamp.
ParticleSystem& AddGlow(Node& parent, std::string name, Color color, Vec3 position, float pulsesPerSecond);

} // namespace Board
} // namespace Vorn
