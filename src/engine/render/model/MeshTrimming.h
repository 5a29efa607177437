#pragma once

namespace Engine {

class Mesh;

/// Drops the triangles that a camera above the floor never sees: those that face down and those buried in a solid.
/// The rest are put in order from the top, so that the depth test spares the lower ones their shading.
void RemoveHiddenTriangles(Mesh& mesh);
/// Keeps of each hull only the few points that stick out furthest, and drops the empty hulls.
void SimplifyShadowHulls(Mesh& mesh);

} // namespace Engine
