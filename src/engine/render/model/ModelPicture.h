#pragma once

#include "engine/render/model/Mesh.h"

namespace Engine {

/// A mesh drawn on the CPU in the scene's light, with its shadow, as large as fits. The bake makes the interface's
/// pictures of models with it, so they always match.
struct ModelPicture {
    Vec2i size{256, 256};
    /// How far the mesh is turned about y, and how steeply it is looked down on, in degrees.
    float yaw = 145;
    float pitch = 25;
    MaterialSlots materials;

    /// Premultiplied RGBA in rows from the top.
    std::vector<uint8_t> Draw(const Mesh& mesh) const;
};

} // namespace Engine
