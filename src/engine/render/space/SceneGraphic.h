#pragma once

#include "engine/render/space/Listed.h"

namespace Engine {

class QuadPass;
struct View;

/// Something in the 3D scene that is made of blended quads. They are drawn after the meshes, by `order` and within
/// one order from far to near.
class SceneGraphic : public Listed<SceneGraphic> {
public:
    int order = 0;
    /// No mesh hides it.
    bool onTop = false;

    /// False spares the pass the sorting of a graphic that has nothing to show.
    virtual bool HasQuads() const { return true; }
    virtual void AddQuads(QuadPass& pass, const View& view) = 0;
};

} // namespace Engine
