#pragma once

namespace Engine {

class Mesh;

/// Drops the triangles that face the floor, which a camera above it never sees, and the vertices only they used.
void RemoveUnderside(Mesh& mesh);
/// Keeps of each hull only the few points that stick out furthest, and drops the empty hulls.
void SimplifyShadowHulls(Mesh& mesh);

} // namespace Engine
