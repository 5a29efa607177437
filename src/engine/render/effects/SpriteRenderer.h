#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/space/SceneGraphic.h"

namespace Engine {

/// An unlit picture centred on its node, in the node's x-y plane and seen the right way round from -z.
class SpriteRenderer : public SceneGraphic {
public:
    Sprite sprite;
    /// In the node's units.
    Vec2 size{1, 1};
    Color color;
    /// Tints the picture, as `color` does.
    Material material;
    /// Turns it flat to the screen and upright, whatever the node's rotation.
    bool facesCamera = false;
    bool additive = false;

    /// Shows the sprite at a width, in its own proportions.
    SpriteRenderer& Show(Sprite picture, float width);
    void AddQuads(QuadPass& pass, const View& view) override;
};

} // namespace Engine
