/*
 * Packs and unpacks vertex normals and colours, and merges meshes under a transform. Append puts
 * each copied vertex through the packed form again, bakes its paint if materials are given, and
 * carries the shadow hulls and solids along, but leaves the bounds alone: UpdateBounds must run
 * after the last change.
 */
#include "engine/render/model/Mesh.h"

#include <algorithm>
#include <limits>

namespace Engine {

Vec3 MeshVertex::Normal() const {
    return Vec3(normal[0], normal[1], normal[2]) / 127.f;
}

// Takes a direction of any length, and turns a zero vector into straight up so that nothing
// divides by zero. The casts cut towards zero.
void MeshVertex::SetNormal(Vec3 direction) {
    const float length = glm::length(direction);
    const Vec3 scaled = length > 0 ? direction * (127 / length) : Vec3(0, 127, 0);
    normal = {int8_t(scaled.x), int8_t(scaled.y), int8_t(scaled.z), 0};
}

Vec3 MeshVertex::Albedo(const MaterialSlots& materials) const {
    Vec3 sum(color[0], color[1], color[2]);
    for (size_t slot = 0; slot < materials.size(); ++slot) {
        const Color& tint = materials[slot].color;
        sum += Vec3(tint.r, tint.g, tint.b) * float(paint[slot]);
    }
    return glm::min(sum / 255.f, 1.f);
}

void MeshVertex::BakePaint(const MaterialSlots& materials) {
    if (paint[0] == 0 && paint[1] == 0)
        return;
    const Vec3 albedo = Albedo(materials) * 255.f + 0.5f;
    color = {uint8_t(albedo.x), uint8_t(albedo.y), uint8_t(albedo.z), 255};
    // Paint is still in bytes here, so the slots' glow adds on the same scale: 10 + 255 * 0.5
    // gives 137. This must come before the paint is zeroed.
    glow = uint8_t(std::min(255.f, glow + paint[0] * materials[0].glow + paint[1] * materials[1].glow));
    paint = {0, 0};
}

void Mesh::Append(const Mesh& other, const Mat4& transform, const MaterialSlots* materials) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale; a scale
    // of 0 has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const auto first = uint32_t(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.SetNormal(normalMatrix * vertex.Normal());
        if (materials)
            vertex.BakePaint(*materials);
        vertices.push_back(vertex);
    }

    // A mirror turns the triangles inside out; swapping two corners turns them back.
    const size_t swap = glm::determinant(linear) < 0 ? 1 : 0;
    for (size_t i = 0; i < other.indices.size(); i += 3)
        for (size_t corner : {size_t(0), 1 + swap, 2 - swap})
            indices.push_back(first + other.indices[i + corner]);

    for (const auto& hull : other.shadowHulls)
        for (Vec3& point : shadowHulls.emplace_back(hull))
            point = transform * Vec4(point, 1);
    for (const Solid& solid : other.solids) {
        Solid& moved = solids.emplace_back(solid);
        for (Vec4& plane : moved.planes) {
            const Vec3 normal = normalMatrix * Vec3(plane);
            // A plane for y < 1 is (0, 1, 0, -1); moved up by 2, its w becomes -1 - 2 = -3, so y <
            // 3.
            plane = Vec4(normal, plane.w - glm::dot(normal, Vec3(transform[3])));
        }
        moved.boxMin = Vec3(std::numeric_limits<float>::max());
        moved.boxMax = -moved.boxMin;
        // The bits of the number pick the corner: 5 is the greatest x, least y and greatest z. A
        // turned box needs all eight.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = transform * Vec4(corner & 1 ? solid.boxMax.x : solid.boxMin.x,
                                                corner & 2 ? solid.boxMax.y : solid.boxMin.y,
                                                corner & 4 ? solid.boxMax.z : solid.boxMin.z, 1);
            moved.boxMin = glm::min(moved.boxMin, point);
            moved.boxMax = glm::max(moved.boxMax, point);
        }
    }
}

void Mesh::UpdateBounds() {
    boundsMin = boundsMax = vertices.empty() ? Vec3(0) : vertices[0].position;
    for (const MeshVertex& vertex : vertices) {
        boundsMin = glm::min(boundsMin, vertex.position);
        boundsMax = glm::max(boundsMax, vertex.position);
    }
}

} // namespace Engine
