#pragma once

#include "core/Vorn.h"
#include "engine/render/Models.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Node.h"

/// What the templates of a board are put together from. The board lies in z = 0, so "above" is towards -z.
namespace Vorn::Board {

/// The orders of the scene's graphics, from the ground up.
enum Order { ON_GROUND = -2, TRAILS, MARKS, EFFECTS, SIGNS };

inline Vec3 Above(float height, Vec2 place = {0, 0}) {
    return {place, -height};
}

/// Stands a model on the board with its front towards +y, then turns it clockwise.
Quat Standing(float yaw = 0);

Node& AddNode(Node& parent, std::string name, Vec3 position, bool isActive = true);
/// A model that stands on the board.
Node& AddModel(Node& parent, std::string name, std::string_view model, float yaw = 0, bool isActive = true);
SpriteRenderer& AddSprite(Node& parent, std::string name, Sprite sprite, float width, Vec3 position);
/// A sprite that faces the player and that nothing hides.
SpriteRenderer& AddSign(Node& parent, std::string name, Sprite sprite, float width, Vec3 position);
ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, Vec3 position = Vec3(0));

} // namespace Vorn::Board
