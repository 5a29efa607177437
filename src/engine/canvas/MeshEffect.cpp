/*
 * Marks the graphic on its node for rebuilding, if there is one.
 */
#include "engine/canvas/MeshEffect.h"

#include "engine/canvas/Graphic.h"

namespace Engine {

void MeshEffect::MarkDirty() const {
    if (Graphic* graphic = GetNode().Get<Graphic>())
        graphic->MarkDirty();
}

} // namespace Engine
