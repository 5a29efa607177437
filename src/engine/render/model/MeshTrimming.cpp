#include "engine/render/model/MeshTrimming.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model/Mesh.h"

namespace Engine {

void RemoveUnderside(Mesh& mesh) {
    constexpr uint32_t UNUSED = ~0u;
    std::vector<uint32_t> renumbered(mesh.vertices.size(), UNUSED);
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        if (normal.y < -0.8f * glm::length(normal))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            uint32_t& index = renumbered[mesh.indices[i + k]];
            if (index == UNUSED) {
                index = uint32_t(vertices.size());
                vertices.push_back(mesh.vertices[mesh.indices[i + k]]);
            }
            indices.push_back(index);
        }
    }
    mesh.vertices = std::move(vertices);
    mesh.indices = std::move(indices);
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
