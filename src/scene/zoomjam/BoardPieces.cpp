/*
 * Small builders that add a child to a parent and return it for further setup. The sprite and
 * particle builders go through AddNode, so their positions are local to the parent.
 */
#include "scene/zoomjam/BoardPieces.h"

namespace Vorn::Board {

// The yaw, applied first, turns the model about its own y axis; the tip of -90 then takes that
// axis to -z and the front from +z to +y. A yaw of 90 thus faces +x.
Quat Standing(float yaw) {
    return Euler({-90, 0, 0}) * Euler({0, yaw, 0});
}

Node& AddNode(Node& parent, std::string name, Vec3 position, bool isActive) {
    Node& node = parent.AddChild(std::move(name), isActive);
    node.SetLocalPosition(position);
    return node;
}

Node& AddModel(Node& parent, std::string name, std::string_view model, float yaw, bool isActive) {
    Node& node = Models::AddChild(parent, std::move(name), model, isActive);
    node.SetLocalRotation(Standing(yaw));
    return node;
}

SpriteRenderer& AddSprite(Node& parent, std::string name, Sprite sprite, float width, Vec3 position) {
    return AddNode(parent, std::move(name), position).Add<SpriteRenderer>().Show(sprite, width);
}

SpriteRenderer& AddSign(Node& parent, std::string name, Sprite sprite, float width, Vec3 position) {
    SpriteRenderer& sign = AddSprite(parent, std::move(name), sprite, width, position);
    sign.facesCamera = sign.onTop = true;
    sign.order = SIGNS;
    return sign;
}

ParticleSystem& AddParticles(Node& parent, std::string name, ParticleSettings settings, Vec3 position) {
    auto& particles = AddNode(parent, std::move(name), position).Add<ParticleSystem>();
    particles.settings = std::move(settings);
    particles.order = EFFECTS;
    return particles;
}

} // namespace Vorn::Board
