#include "engine/render/space/View.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Engine {

View::View(const Camera& camera)
    : viewProjection(camera.ViewProjection()), position(camera.GetNode().Position()), right(camera.GetNode().Right()),
      up(camera.GetNode().Up()), forward(camera.GetNode().Forward()), lighting(camera.lighting) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 4; ++side) {
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.f : -1.f);
        m_Sides[side] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    for (const Vec4& side : m_Sides)
        if (glm::dot(side, Vec4(center, 1)) < -radius)
            return false;
    return true;
}

} // namespace Engine
