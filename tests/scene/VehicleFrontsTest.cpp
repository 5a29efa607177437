#include "engine/platform/Resources.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;

namespace {

/// The palette's headlamp colour, which glows.
bool IsHeadlamp(const MeshVertex& vertex) {
    return vertex.glow > 200 && vertex.color[0] > 240 && vertex.color[1] > 230 && vertex.color[2] < 215 &&
           vertex.color[2] > 170;
}

/// Whether a ray from the point towards the eye meets a triangle (Moller and Trumbore).
bool IsCovered(const Mesh& mesh, Vec3 point, Vec3 eye) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 ab = mesh.vertices[mesh.indices[i + 1]].position - a;
        const Vec3 ac = mesh.vertices[mesh.indices[i + 2]].position - a;
        const Vec3 p = glm::cross(eye, ac);
        const float det = glm::dot(ab, p);
        if (std::abs(det) < 1e-9f)
            continue;
        const Vec3 t = point - a;
        const float u = glm::dot(t, p) / det;
        const Vec3 q = glm::cross(t, ab);
        const float v = glm::dot(eye, q) / det;
        if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, q) / det > 1e-4f)
            return true;
    }
    return false;
}

/// The area of headlamp that a camera sees from the direction of the eye, on the left and right of the front half and
/// in the rear half, as shares of the vehicle's footprint.
struct Lamps {
    float frontLeft = 0, frontRight = 0, rear = 0;
};

Lamps SeenFrom(const Mesh& mesh, Vec3 eye) {
    Lamps lamps;
    const Vec3 size = mesh.boundsMax - mesh.boundsMin;
    const float footprint = size.x * size.z;
    const float middle = (mesh.boundsMin.z + mesh.boundsMax.z) / 2;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex* corners[] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                       &mesh.vertices[mesh.indices[i + 2]]};
        if (!std::ranges::all_of(corners, [](const MeshVertex* it) { return IsHeadlamp(*it); }))
            continue;
        const Vec3 a = corners[0]->position, b = corners[1]->position, c = corners[2]->position;
        const float shadow = std::abs(glm::dot(glm::cross(b - a, c - a), eye)) / 2;
        const Vec3 centre = (a + b + c) / 3.f;
        if (shadow < 1e-6f || glm::dot(corners[0]->Normal(), eye) < 0.2f || IsCovered(mesh, centre + eye * 1e-3f, eye))
            continue;
        float& share = centre.z < middle ? lamps.rear : centre.x < 0 ? lamps.frontLeft : lamps.frontRight;
        share += shadow / footprint;
    }
    return lamps;
}

// On the densest board a vehicle is some 40 pixels wide, and its arrow hides its middle: the headlamps are what says
// which way it faces, whatever its paint, so they must show from the board's camera, which looks down with a tilt of
// 24 degrees, whether the vehicle faces away from it or towards it; and no others may show at the back.
TEST(VehicleFrontsTest, EveryVehicleShowsTwoHeadlampsToTheBoardsCameraAndNoneAtItsBack) {
    const std::filesystem::path folder = Resources::Folder() / "models";
    ModelLibrary library = ModelLibrary::InFolder(folder);
    int vehicles = 0;
    for (const char* kind : {"cars", "vehicles"})
        for (const auto& entry : std::filesystem::directory_iterator(folder / kind)) {
            const std::string name = entry.path().lexically_relative(folder).replace_extension();
            const Mesh mesh = library.Load(name).Flatten();
            for (const float towards : {-1.f, 1.f}) {
                const float tilt = glm::radians(24.f);
                const Lamps lamps = SeenFrom(mesh, {0, std::cos(tilt), towards * std::sin(tilt)});
                EXPECT_GT(lamps.frontLeft, 0.0045f) << name;
                EXPECT_GT(lamps.frontRight, 0.0045f) << name;
                EXPECT_EQ(lamps.rear, 0) << name;
            }
            ++vehicles;
        }
    EXPECT_EQ(vehicles, 16);
}

} // namespace
