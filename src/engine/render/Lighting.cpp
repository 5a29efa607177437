/*
 * Computes the lit colour of a surface, and turns the default light for a board that stands
 * upright.
 */
#include "engine/render/Lighting.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Lighting Lighting::ForUprightBoard() {
    Lighting lighting;
    // A quarter turn about x: up goes from (0, 1, 0) to (0, 0, -1), towards the viewer.
    for (Vec3* direction : {&lighting.up, &lighting.sun, &lighting.shadowSlant})
        *direction = {direction->x, direction->z, -direction->y};
    return lighting;
}

Vec3 Lighting::Light(Vec3 albedo, Vec3 normal, Vec3 toViewer, float gloss, float glow) const {
    const Vec3 toSun = glm::normalize(sun);
    // Dividing by the exposure of `up` makes it exactly 1 there.
    const float exposure = std::max(glm::dot(normal, toSun) + 0.5f, 0.f) / (glm::dot(up, toSun) + 0.5f);
    const float facing = std::max(glm::dot(normal, glm::normalize(toSun * 3.f + toViewer)), 0.f);
    const Vec3 lit = albedo * glm::mix(shade, Vec3(1), exposure) + gloss * 0.4f * std::pow(facing, 16.f);
    return glm::mix(lit, albedo, glow);
}

} // namespace Engine
