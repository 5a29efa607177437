/*
 * Turns a sprite into one quad: the node's world matrix, or the camera's axes, gives two half-axes
 * that go to the quad pass if the view sees them.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/space/QuadPass.h"
#include "engine/render/space/View.h"
#include "engine/scene/Node.h"

namespace Engine {

SpriteRenderer& SpriteRenderer::Show(Sprite picture, float width) {
    sprite = picture;
    size = sprite.Size() * (width / sprite.Size().x);
    return *this;
}

void SpriteRenderer::AddQuads(QuadPass& pass, const View& view) {
    const Mat4& world = GetNode().WorldMatrix();
    Vec3 right = world[0] * (size.x / 2), up = world[1] * (size.y / 2);
    if (facesCamera) {
        right = view.right * glm::length(right);
        up = view.up * glm::length(up);
    }
    // The radius is the half diagonal: perpendicular half-axes of 3 and 4 give 5.
    if (view.Sees(world[3], glm::length(right + up)))
        pass.AddSprite(sprite, world[3], right, up, color * material.color, additive);
}

} // namespace Engine
