#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// The light of a scene that stands on flat ground through the origin. A face that looks straight up shows exactly
/// its own colour, so a palette means on the board what it means in the interface.
struct Lighting {
    Vec3 up{0, 1, 0};
    /// Towards the sun.
    Vec3 sun{-0.5f, 0.8f, -0.33f};
    /// What a face turned away from the sun keeps of its colour.
    Vec3 shade{0.56f, 0.58f, 0.74f};
    /// How far along the ground a shadow falls for each unit of height. It need not agree with the sun: shadows show
    /// best in front of things, and fronts look best lit.
    Vec3 shadowSlant{0.42f, 0, -0.3f};
    /// Colour and opacity.
    Vec4 shadowColor{0.07f, 0.12f, 0.26f, 0.3f};
    /// The width of a shadow's soft edge.
    float shadowBlur = 0.11f;

    /// The same light over a board that lies in z = 0 and is seen from -z.
    static Lighting ForUprightBoard();
    /// The lit colour of a surface. The mesh shader does the same sum.
    Vec3 Light(Vec3 albedo, Vec3 normal, Vec3 toViewer, float gloss, float glow) const;
};

} // namespace Engine
