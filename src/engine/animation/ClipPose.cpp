/*
 * Plays the curves of one clip onto a tree of nodes and can undo it. Taking hold binds each curve
 * to its node and stores the value that the curve will change. Applying works from that stored
 * value and the curve at the given time, not from what the last call left, so changes do not pile
 * up. Letting go writes the stored values back.
 */
#include "engine/animation/ClipPose.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

Vec4 PlaceOf(const Node& node) {
    if (const auto* rect = node.Get<RectTransform>())
        return {rect->AnchoredPosition(), 0, 0};
    return {node.LocalPosition(), 0};
}

void SetPlace(Node& node, Vec3 place) {
    if (auto* rect = node.Get<RectTransform>())
        rect->SetAnchoredPosition(place);
    else
        node.SetLocalPosition(place);
}

Vec4 ColorOf(const Node& node) {
    // Stays opaque white on a node with neither a graphic nor a mesh.
    Color color;
    if (const auto* graphic = node.Get<Graphic>())
        color = graphic->GetColor();
    else if (const auto* renderer = node.Get<MeshRenderer>())
        color = renderer->GetMaterial().color;
    return {color.r, color.g, color.b, color.a};
}

void Paint(Node& node, Vec3 rgb, float alpha) {
    const Color color{rgb.r, rgb.g, rgb.b, alpha};
    if (auto* graphic = node.Get<Graphic>())
        graphic->SetColor(color);
    else if (auto* renderer = node.Get<MeshRenderer>())
        renderer->materials[0].color = color;
}

/// Leaves the alpha to its own curve.
void SetColor(Node& node, Vec3 rgb) {
    // Restoring comes this way too, so the alpha stored with a colour curve is never written back;
    // only an alpha curve's binding undoes a fade.
    Paint(node, rgb, ColorOf(node).a);
}

/// A node that only holds others fades them through a group.
CanvasGroup* FadingGroup(Node& node) {
    // Even reading the alpha adds the group to a rectangle without a graphic, and the group stays
    // after letting go. A graphic that already has a group fades through it, not through its
    // colour.
    return node.Get<RectTransform>() && !node.Get<Graphic>() ? &node.GetOrAdd<CanvasGroup>() : node.Get<CanvasGroup>();
}

float AlphaOf(Node& node) {
    const CanvasGroup* group = FadingGroup(node);
    return group ? group->alpha : ColorOf(node).a;
}

void SetAlpha(Node& node, float alpha) {
    if (CanvasGroup* group = FadingGroup(node))
        group->alpha = alpha;
    else
        Paint(node, ColorOf(node), alpha);
}

void SetSprite(Node& node, const Sprite& sprite) {
    if (auto* image = node.Get<Image>())
        image->SetSprite(sprite);
}

} // namespace

void ClipPose::TakeHold(Node& root, const ClipSet& set, const Clip& clip) {
    // The old clip must be undone first, or its changes would be remembered as the setup pose of
    // the new one.
    LetGo();
    for (const ClipCurve& curve : clip.curves) {
        const std::string& name = set.targets[curve.target];
        // The binding points into the clip, so the clip's curves must stay where they are until
        // the pose lets go.
        if (Node* node = name == "." ? &root : root.Find(name))
            Remember(m_Bindings.emplace_back(Binding{&curve, node, {}, {}, {}}));
    }
}

// Switching a node runs callbacks that may let go of this pose, so both loops work on a copy of each binding.
void ClipPose::Apply(float time) {
    // An index checked against the present size survives a callback that empties the vector; an
    // iterator would not.
    for (size_t i = 0; i < m_Bindings.size(); ++i)
        if (const Binding binding = m_Bindings[i]; binding.node)
            Apply(binding, time);
}

void ClipPose::LetGo() {
    while (!m_Bindings.empty()) {
        const Binding binding = m_Bindings.back();
        // Taken off before it is restored, so that a nested call from a callback goes on with the
        // rest and restores nothing twice.
        m_Bindings.pop_back();
        if (binding.node)
            Restore(binding);
    }
}

void ClipPose::Remember(Binding& binding) {
    Node& node = *binding.node;
    switch (binding.curve->property) {
    case ClipProperty::Position: binding.setup = PlaceOf(node); break;
    case ClipProperty::Rotation: binding.setupRotation = node.LocalRotation(); break;
    case ClipProperty::Scale: binding.setup = Vec4(node.LocalScale(), 1); break;
    case ClipProperty::Alpha: binding.setup.x = AlphaOf(node); break;
    case ClipProperty::Color: binding.setup = ColorOf(node); break;
    case ClipProperty::Active: binding.setup.x = node.IsActiveSelf(); break;
    case ClipProperty::Sprite:
        if (const auto* image = node.Get<Image>())
            binding.setupSprite = image->GetSprite();
    }
}

void ClipPose::Apply(const Binding& binding, float time) {
    Node& node = *binding.node;
    const ClipCurve& curve = *binding.curve;
    switch (curve.property) {
    // Position and rotation are laid on top of the setup, and scale multiplies it: a setup of 10
    // and a sample of 5 give position 15, a setup of 2 and a sample of 1.5 give scale 3. Alpha and
    // colour replace the setup.
    case ClipProperty::Position: return SetPlace(node, binding.setup + curve.Sample(time));
    case ClipProperty::Rotation: return node.SetLocalRotation(binding.setupRotation * Euler(curve.Sample(time)));
    case ClipProperty::Scale: return node.SetLocalScale(Vec3(binding.setup * curve.Sample(time)));
    case ClipProperty::Alpha: return SetAlpha(node, Clamp01(curve.Sample(time).x));
    case ClipProperty::Color: return SetColor(node, curve.Sample(time));
    // On and off cannot be blended, so a key's own value is used, and anything but 0 is on.
    case ClipProperty::Active: return node.SetActive(curve.KeyAt(time).value.x != 0);
    case ClipProperty::Sprite: return SetSprite(node, Sprite(curve.KeyAt(time).sprite));
    }
}

void ClipPose::Restore(const Binding& binding) {
    Node& node = *binding.node;
    switch (binding.curve->property) {
    case ClipProperty::Position: return SetPlace(node, binding.setup);
    case ClipProperty::Rotation: return node.SetLocalRotation(binding.setupRotation);
    case ClipProperty::Scale: return node.SetLocalScale(Vec3(binding.setup));
    case ClipProperty::Alpha: return SetAlpha(node, binding.setup.x);
    case ClipProperty::Color: return SetColor(node, binding.setup);
    case ClipProperty::Active: return node.SetActive(binding.setup.x != 0);
    case ClipProperty::Sprite: return SetSprite(node, binding.setupSprite);
    }
}

} // namespace Engine
