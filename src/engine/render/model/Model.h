#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/model/Mesh.h"

namespace Engine {

/// What a model file describes (docs/models.md): a mesh, and named parts that can move on their own.
struct Model {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<Model> parts;
    /// What it wears until it is painted.
    MaterialSlots materials;

    Mat4 LocalMatrix() const;
    /// The model and all its parts in one mesh.
    Mesh Flatten() const;
};

} // namespace Engine
