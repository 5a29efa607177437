#include "engine/render/model/MeshTrimming.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model/Mesh.h"

namespace Engine {
namespace {

using Triangle = std::array<uint32_t, 3>;

bool IsHidden(const Mesh& mesh, const Triangle& triangle) {
    std::array<Vec3, 3> corners;
    std::ranges::transform(triangle, corners.begin(), [&](uint32_t index) { return mesh.vertices[index].position; });
    const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]) * 1000.f);
    // Lifted off its face, a triangle is outside its own solid and inside one that rests on it.
    const auto buries = [&](const std::vector<Vec4>& solid) {
        return std::ranges::all_of(solid, [&](Vec4 plane) {
            return std::ranges::all_of(
                corners, [&](Vec3 corner) { return glm::dot(plane, Vec4(corner + normal * 0.001f, 1)) < 0.0001f; });
        });
    };
    return normal.y < -0.8f || std::ranges::any_of(mesh.solids, buries);
}

} // namespace

void RemoveHiddenTriangles(Mesh& mesh) {
    std::vector<Triangle> shown;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        if (const Triangle triangle{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            !IsHidden(mesh, triangle))
            shown.push_back(triangle);
    std::ranges::stable_sort(shown, std::greater(), [&](const Triangle& triangle) {
        return std::max({mesh.vertices[triangle[0]].position.y, mesh.vertices[triangle[1]].position.y,
                         mesh.vertices[triangle[2]].position.y});
    });

    constexpr uint32_t UNUSED = ~0u;
    const std::vector<MeshVertex> old = std::exchange(mesh.vertices, {});
    std::vector<uint32_t> renumbered(old.size(), UNUSED);
    mesh.indices.clear();
    for (const Triangle& triangle : shown)
        for (uint32_t index : triangle) {
            if (renumbered[index] == UNUSED) {
                renumbered[index] = uint32_t(mesh.vertices.size());
                mesh.vertices.push_back(old[index]);
            }
            mesh.indices.push_back(renumbered[index]);
        }
}

void SimplifyShadowHulls(Mesh& mesh) {
    std::erase_if(mesh.shadowHulls, [](const auto& hull) { return hull.empty(); });
    for (auto& hull : mesh.shadowHulls) {
        std::vector<Vec3> kept;
        for (float rise : {-1.2f, 0.2f, 1.2f})
            for (int degrees = 15; degrees < 360; degrees += 30) {
                const float angle = glm::radians(float(degrees));
                const Vec3 direction(std::sin(angle), rise, std::cos(angle));
                const Vec3 furthest = std::ranges::max(hull, {}, [&](Vec3 p) { return glm::dot(p, direction); });
                if (std::ranges::none_of(kept, [&](Vec3 p) { return glm::distance(p, furthest) < 0.03f; }))
                    kept.push_back(furthest);
            }
        hull = std::move(kept);
    }
}

} // namespace Engine
