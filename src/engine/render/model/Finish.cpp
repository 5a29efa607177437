/*
 * Works out how a shape's surface looks and turns it into a mesh of packed vertices. The finish at
 * each point is a mix of two finishes by the point's relative height, and normals are averaged
 * across the edges that count as smooth. A point gets more than one vertex only where its normals
 * differ.
 */
#include "engine/render/model/Finish.h"

#include <algorithm>

namespace Engine {
namespace {

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 128, where plain truncation
// gives 127.
uint8_t Byte(float low, float high, float t) {
    return uint8_t(std::clamp(glm::mix(low, high, t), 0.f, 1.f) * 255 + 0.5f);
}

MeshVertex Blend(const Finish& a, const Finish& b, float t) {
    MeshVertex vertex{};
    vertex.color = {Byte(a.color.x, b.color.x, t), Byte(a.color.y, b.color.y, t), Byte(a.color.z, b.color.z, t), 255};
    vertex.paint = {Byte(a.paint.x, b.paint.x, t), Byte(a.paint.y, b.paint.y, t)};
    vertex.gloss = Byte(a.gloss, b.gloss, t);
    vertex.glow = Byte(a.glow, b.glow, t);
    return vertex;
}

} // namespace

// At 1.5 a colour of 0.2 becomes 0.2 * 0.5 + 0.5 = 0.6, and the paint share halves, so painted
// surfaces whiten as well.
Finish Finish::Shaded(float shade) const {
    const float kept = shade <= 1 ? shade : 2 - shade;
    return {color * kept + std::max(shade - 1, 0.f), paint * kept, gloss, glow};
}

Mesh Finish::Cover(const Surface& surface, const Finish& top, float creaseAngle) const {
    const float crease = std::cos(glm::radians(creaseAngle));
    std::vector<std::vector<Vec3>> facesAt(surface.points.size());
    for (const auto& triangle : surface.triangles)
        for (int point : triangle)
            facesAt[point].push_back(surface.Normal(triangle));

    Mesh mesh;
    const std::vector<float> heights = surface.RelativeHeights();
    std::vector<std::vector<uint32_t>> verticesAt(surface.points.size());
    for (const auto& triangle : surface.triangles) {
        const Vec3 face = glm::normalize(surface.Normal(triangle));
        for (int point : triangle) {
            // Weighted by area, wide faces stay flat and the bevels between them take the whole curve.
            Vec3 normal(0);
            for (Vec3 other : facesAt[point])
                if (glm::dot(face, other) > crease * glm::length(other))
                    normal += other;
            MeshVertex vertex = Blend(*this, top, heights[point]);
            vertex.position = surface.points[point];
            vertex.SetNormal(normal);

            // The finish depends only on the point, so an equal packed normal means an equal
            // vertex, which can be shared.
            auto& known = verticesAt[point];
            auto same =
                std::ranges::find_if(known, [&](uint32_t i) { return mesh.vertices[i].normal == vertex.normal; });
            if (same == known.end()) {
                same = known.insert(same, uint32_t(mesh.vertices.size()));
                mesh.vertices.push_back(vertex);
            }
            mesh.indices.push_back(*same);
        }
    }
    return mesh;
}

} // namespace Engine
