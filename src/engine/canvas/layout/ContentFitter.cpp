/*
 * Resizes a node's rectangle, on the fitted axes only, to what its layout group or graphic
 * prefers.
 */
#include "engine/canvas/layout/ContentFitter.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/Node.h"

namespace Engine {

void ContentFitter::Measure() {
    RectTransform& rect = RectTransform::Of(GetNode());
    const Vec2 size = rect.Size();
    Vec2 wanted = size;
    if (auto* group = GetNode().Get<LayoutGroup>())
        wanted = group->PreferredSize();
    else if (auto* graphic = GetNode().Get<Graphic>())
        wanted = graphic->PreferredSize();

    wanted = {fit == Height ? size.x : wanted.x, fit == Width ? size.y : wanted.y};
    // With neither a group nor a graphic, the wanted size is still the current one and nothing is
    // set.
    if (wanted != size)
        rect.SetSize(wanted);
}

} // namespace Engine
