/*
 * The parts of template cloning that do not depend on the type: returning a node, and copying
 * values from an untouched original onto a reused clone.
 */
#include "core/util/TemplateHelper.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/effects/SpriteRenderer.h"

namespace Vorn {

void TemplateHelper::Destroy(Node& node) {
    // Clone attaches this component, so its presence tells a pooled instance from an ordinary
    // node.
    if (const Pooled* pooled = node.Get<Pooled>())
        Invoke(pooled->recycle);
    else
        node.Destroy();
}

void TemplateHelper::CopyPose(Node& from, Node& to) {
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
}

void TemplateHelper::CopyRect(Node& from, Node& to) {
    CopyPose(from, to);
    to.SetLocalScale(from.LocalScale());
    const RectTransform& rect = RectTransform::Of(from);
    RectTransform::Of(to).SetSizeDelta(rect.SizeDelta());
    RectTransform::Of(to).SetAnchoredPosition(rect.AnchoredPosition());
}

// Without a renderer on the source, the target stays unchanged.
void TemplateHelper::CopySprite(Node& from, Node& to) {
    if (const auto* renderer = from.Get<SpriteRenderer>())
        to.GetOrAdd<SpriteRenderer>().sprite = renderer->sprite;
}

} // namespace Vorn
