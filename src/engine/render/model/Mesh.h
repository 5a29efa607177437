#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Material.h"

namespace Engine {

/// Its colour is `color + paint[0] * slot 0 + paint[1] * slot 1`; bytes run from 0 to 1.
struct MeshVertex {
    Vec3 position;
    std::array<int8_t, 4> normal;
    std::array<uint8_t, 4> color;
    std::array<uint8_t, 2> paint;
    uint8_t gloss;
    uint8_t glow;

    Vec3 Normal() const;
    void SetNormal(Vec3 direction);
    Vec3 Albedo(const MaterialSlots& materials) const;
    /// Turns the paintable share of the colour into a fixed one.
    void BakePaint(const MaterialSlots& materials);
};

struct MeshBuffers;

/// A filled space while a model is built: the points behind all its planes. They all lie in its box.
struct Solid {
    std::vector<Vec4> planes;
    Vec3 boxMin{0};
    Vec3 boxMax{0};
};

/// Triangles, clockwise from outside, with the rough shapes that cast their shadow.
class Mesh {
public:
    /// Shadows fall on the ground layer, and the props are drawn over them.
    enum class Layer { Ground, Prop };

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    /// Each casts the shadow of its convex hull.
    std::vector<std::vector<Vec3>> shadowHulls;
    /// While a model is built: the spaces that are filled.
    std::vector<Solid> solids;
    Layer layer = Layer::Prop;
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};
    /// Made at the first draw; the triangles must not change afterwards.
    mutable std::shared_ptr<MeshBuffers> buffers;

    /// Adds a moved copy of the other mesh, which keeps its paintable surfaces unless materials are given.
    void Append(const Mesh& other, const Mat4& transform, const MaterialSlots* materials = nullptr);
    void UpdateBounds();
};

} // namespace Engine
