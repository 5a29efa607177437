/*
 * Renders a mesh to pixels with a small software rasteriser. Draw turns the mesh, collects shadow
 * and face triangles in one list, rotates them into the camera's space and scales them to the
 * picture, without perspective. Samples then fills them against a depth buffer at three times the
 * resolution, and averaging blocks of samples gives smooth edges and partial alpha.
 */
#include "engine/render/model/ModelPicture.h"

#include "engine/render/space/ShadowOutline.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int OVERSAMPLING = 3;
constexpr float MARGIN = 0.03f;

// `size` has to stay the first member, as the initialisers of the two buffers read it.
struct Samples {
    Vec2i size;
    std::vector<Vec4> colors = std::vector<Vec4>(size.x * size.y);
    std::vector<float> depths = std::vector<float>(size.x * size.y, INFINITY);

    /// The corners are in samples, y up; those that run anticlockwise face away.
    void Fill(const std::array<Vec3, 3>& at, const std::array<Vec4, 3>& color) {
        const auto edge = [](Vec3 a, Vec3 b, Vec2 p) { return (p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x); };
        const float area = edge(at[0], at[1], at[2]);
        // Drops triangles that face away and those without area, which would divide by zero below.
        if (area <= 0)
            return;
        const Vec2i low = glm::max(Vec2i(glm::min(at[0], glm::min(at[1], at[2]))), 0);
        const Vec2i high = glm::min(Vec2i(glm::max(at[0], glm::max(at[1], at[2]))), size - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                // Each weight comes from the edge opposite its corner; inside the triangle all are
                // positive, and they add up to 1.
                const Vec3 w = Vec3(edge(at[1], at[2], p), edge(at[2], at[0], p), edge(at[0], at[1], p)) / area;
                const float depth = glm::dot(w, {at[0].z, at[1].z, at[2].z});
                // The smaller depth is nearer, and on a tie the earlier triangle stays. Nothing is
                // blended: the winner replaces the sample's colour and alpha. The small tolerance
                // keeps seams between neighbours closed.
                if (std::min({w.x, w.y, w.z}) < -1e-5f || depth >= depths[y * size.x + x])
                    continue;
                depths[y * size.x + x] = depth;
                colors[y * size.x + x] = color[0] * w.x + color[1] * w.y + color[2] * w.z;
            }
    }

    // Walks a block of 3 by 3 samples, so i = 5 is row 1, column 2. Clamping before the sum keeps
    // one overbright sample from outweighing its neighbours.
    Vec4 Average(int left, int bottom) const {
        Vec4 sum(0);
        for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i)
            sum += glm::clamp(colors[(bottom + i / OVERSAMPLING) * size.x + left + i % OVERSAMPLING], 0.f, 1.f);
        return sum / float(OVERSAMPLING * OVERSAMPLING);
    }
};

struct Triangle {
    std::array<Vec3, 3> at;
    std::array<Vec4, 3> color;
};

void AddShadows(const Mesh& mesh, const Lighting& lighting, std::vector<Triangle>& triangles) {
    const ShadowOutline outline(lighting);
    const Vec4 dark = Vec4(Vec3(lighting.shadowColor), 1) * lighting.shadowColor.a, clear(0);
    for (const auto& hull : mesh.shadowHulls) {
        const ShadowOutline::Corners inner = outline.Cast(hull, Mat4(1));
        const auto outer = [&](int i) {
            // The rim lies slightly lower, so it loses the depth test to a dark core at the same
            // spot when seen from above.
            return inner[i] + outline.Directions()[i] * lighting.shadowBlur - Vec3(0, 0.002f, 0);
        };
        for (int i = 0; i < ShadowOutline::CORNERS; ++i) {
            const int next = (i + 1) % ShadowOutline::CORNERS;
            // The core is a fan from corner 0. Its first and last triangles repeat a corner and
            // are dropped by Fill for having no area.
            triangles.push_back({{inner[0], inner[i], inner[next]}, {dark, dark, dark}});
            triangles.push_back({{inner[i], outer(i), outer(next)}, {dark, clear, clear}});
            triangles.push_back({{inner[i], outer(next), inner[next]}, {dark, clear, dark}});
        }
    }
}

void AddFaces(const Mesh& mesh, const MaterialSlots& materials, const Lighting& lighting, Vec3 toViewer,
              std::vector<Triangle>& triangles) {
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        MeshVertex vertex = mesh.vertices[mesh.indices[i]];
        vertex.BakePaint(materials);
        if (i % 3 == 0)
            triangles.emplace_back();
        triangles.back().at[i % 3] = vertex.position;
        triangles.back().color[i % 3] = {lighting.Light(vertex.Albedo(materials), glm::normalize(vertex.Normal()),
                                                        toViewer, vertex.gloss / 255.f, vertex.glow / 255.f),
                                         1};
    }
}

} // namespace

std::vector<uint8_t> ModelPicture::Draw(const Mesh& mesh) const {
    Mesh turned;
    turned.Append(mesh, glm::mat4_cast(Euler({0, yaw, 0})));
    const Quat camera = Euler({pitch, 0, 0});
    const Lighting lighting{.shadowSlant = {0.08f, 0, -0.04f}};
    std::vector<Triangle> triangles;
    AddShadows(turned, lighting, triangles);
    AddFaces(turned, materials, lighting, camera * -Axis::FORWARD, triangles);

    Vec3 low(INFINITY), high(-INFINITY);
    for (Triangle& triangle : triangles)
        for (Vec3& point : triangle.at) {
            // The inverse rotation brings the points into the camera's space. The bounds include
            // the shadow, so it is never cut off.
            point = glm::conjugate(camera) * point;
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    Samples samples{size * OVERSAMPLING};
    // For a size of 256 there are 768 samples, 721.92 within the margins; bounds of 2 by 1 give
    // 360.96 and 721.92, and the smaller scale fits both ways. The lower limit guards against flat
    // or empty bounds.
    const Vec2 fits = Vec2(samples.size) * (1 - 2 * MARGIN) / glm::max(Vec2(high - low), 0.001f);
    for (Triangle& triangle : triangles) {
        for (Vec3& point : triangle.at)
            point = (point - (low + high) / 2.f) * std::min(fits.x, fits.y) + Vec3(samples.size, 0) / 2.f;
        samples.Fill(triangle.at, triangle.color);
    }

    std::vector<uint8_t> bytes;
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x) {
            // Adding a half rounds to the nearest byte; the clamped average gives at most 255.5,
            // which still truncates to 255.
            const Vec4 color = samples.Average(x * OVERSAMPLING, y * OVERSAMPLING) * 255.f + 0.5f;
            bytes.insert(bytes.end(), {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), uint8_t(color.a)});
        }
    return bytes;
}

} // namespace Engine
