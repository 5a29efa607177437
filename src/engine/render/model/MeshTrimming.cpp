/*
 * Cuts a mesh down to what can be seen and its shadow hulls down to a few points.
 * RemoveHiddenTriangles files the mesh's solids in a grid, tests each triangle against the solids
 * near its centre, then sorts the survivors and rebuilds the vertex list. The solids must still be
 * there when it runs, and it leaves the bounds as they were.
 */
#include "engine/render/model/MeshTrimming.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model/Mesh.h"

namespace Engine {
namespace {

using Triangle = std::array<uint32_t, 3>;

/// Which solids may bury a triangle. A buried triangle lies wholly in its solid's box, so the cell of its centre is
/// one that the box covers; each triangle then meets only the few solids near it, not all of them.
class SolidGrid {
public:
    explicit SolidGrid(const Mesh& mesh) : m_Min(mesh.vertices.empty() ? Vec3(0) : mesh.vertices[0].position) {
        Vec3 max = m_Min;
        for (const MeshVertex& vertex : mesh.vertices) {
            m_Min = glm::min(m_Min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        // Twice the cube root of the number of solids: 30 give 3 * 2 = 6 cells along each axis. No
        // solids still give one cell, and the cap of 16 limits the grid to 4096 lists.
        m_Cells = std::clamp(int(std::cbrt(float(mesh.solids.size()))) * 2, 1, 16);
        // A flat mesh has no extent along one axis; the least extent of 1e-4 keeps the division
        // finite.
        m_Scale = float(m_Cells) / glm::max(max - m_Min, Vec3(1e-4f));
        m_Solids.resize(size_t(m_Cells * m_Cells * m_Cells));
        for (size_t solid = 0; solid < mesh.solids.size(); ++solid) {
            const glm::ivec3 low = Cell(mesh.solids[solid].boxMin), high = Cell(mesh.solids[solid].boxMax);
            for (int z = low.z; z <= high.z; ++z)
                for (int y = low.y; y <= high.y; ++y)
                    for (int x = low.x; x <= high.x; ++x)
                        m_Solids[Index({x, y, z})].push_back(uint32_t(solid));
        }
    }

    const std::vector<uint32_t>& Near(Vec3 point) const { return m_Solids[Index(Cell(point))]; }

private:
    // Clamped, so a box or point outside the vertices' bounds goes to the edge cells instead of
    // past the end of the list.
    glm::ivec3 Cell(Vec3 point) const {
        return glm::clamp(glm::ivec3(glm::floor((point - m_Min) * m_Scale)), glm::ivec3(0), glm::ivec3(m_Cells - 1));
    }
    size_t Index(glm::ivec3 cell) const { return size_t((cell.z * m_Cells + cell.y) * m_Cells + cell.x); }

    Vec3 m_Min;
    Vec3 m_Scale{1};
    /// Along each axis.
    int m_Cells = 1;
    std::vector<std::vector<uint32_t>> m_Solids;
};

bool IsHidden(const Mesh& mesh, const SolidGrid& grid, const Triangle& triangle) {
    std::array<Vec3, 3> corners;
    std::ranges::transform(triangle, corners.begin(), [&](uint32_t index) { return mesh.vertices[index].position; });
    const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]) * 1000.f);
    // That is, within about 37 degrees of straight down.
    if (normal.y < -0.8f)
        return true;
    // Lifted off its face, a triangle is outside its own solid and inside one that rests on it.
    for (Vec3& corner : corners)
        corner += normal * 0.001f;
    const auto buries = [&](uint32_t index) {
        const Solid& solid = mesh.solids[index];
        const auto inBox = [&](Vec3 corner) {
            return glm::all(glm::lessThan(solid.boxMin - 0.01f, corner)) &&
                   glm::all(glm::lessThan(corner, solid.boxMax + 0.01f));
        };
        // The box is the cheap test and goes first. The planes' slack is a tenth of the lift
        // above, so with a plane normal of unit length, a triangle lying on that plane counts as
        // outside.
        return std::ranges::all_of(corners, inBox) && std::ranges::all_of(solid.planes, [&](Vec4 plane) {
                   return std::ranges::all_of(corners,
                                              [&](Vec3 corner) { return glm::dot(plane, Vec4(corner, 1)) < 0.0001f; });
               });
    };
    return std::ranges::any_of(grid.Near((corners[0] + corners[1] + corners[2]) / 3.f), buries);
}

} // namespace

void RemoveHiddenTriangles(Mesh& mesh) {
    const SolidGrid grid(mesh);
    std::vector<Triangle> shown;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        if (const Triangle triangle{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
            !IsHidden(mesh, grid, triangle))
            shown.push_back(triangle);
    // The key is the highest corner; triangles of equal height keep the order they were built in.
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
            // Numbers are given out at first use, so (5, 6, 7), (7, 6, 8) becomes (0, 1, 2), (2,
            // 1, 3), and vertices that no shown triangle uses are left behind.
            if (renumbered[index] == UNUSED) {
                renumbered[index] = uint32_t(mesh.vertices.size());
                mesh.vertices.push_back(old[index]);
            }
            mesh.indices.push_back(renumbered[index]);
        }
}

void SimplifyShadowHulls(Mesh& mesh) {
    // Must come first: the search for the furthest point needs at least one.
    std::erase_if(mesh.shadowHulls, [](const auto& hull) { return hull.empty(); });
    for (auto& hull : mesh.shadowHulls) {
        std::vector<Vec3> kept;
        // Three slopes times twelve headings make 36 directions, so a hull ends with 36 points at
        // most, fewer where the furthest points coincide or nearly do.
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
