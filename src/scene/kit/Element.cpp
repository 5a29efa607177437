/*
 * Implements the handle through which screens are laid out: two node pointers, a text room and a
 * panel flag. Child adds a node below m_Content and copies the handle, so the last two pass down
 * to descendants. Modifiers write to the node's components and not to the handle, which is why
 * they can be const. Sizing and stretching first stop any fitter on that side, since it would
 * overwrite the new length.
 */
#include "scene/kit/Element.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HitArea.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "scene/kit/parts/Fitters.h"
#include "scene/kit/parts/IdleMotion.h"

namespace Vorn::Kit {
namespace {

/// Stops whatever sizes a node by its contents from doing so along one axis.
void StopFitting(Node& node, int axis) {
    // For axis 0, Both becomes Height, Height is left alone, and a fitter that did only the width
    // is disabled.
    if (auto* label = node.Get<LabelFitter>())
        (axis == 0 ? label->fitsWidth : label->fitsHeight) = false;
    auto* fitter = node.Get<ContentFitter>();
    const auto otherSide = axis == 0 ? ContentFitter::Height : ContentFitter::Width;
    if (fitter && fitter->fit == ContentFitter::Both)
        fitter->fit = otherSide;
    else if (fitter && fitter->fit != otherSide)
        fitter->SetEnabled(false);
}

/// Width over height for a plain picture; 0 for anything else.
float FixedShape(const Node& node) {
    const auto* image = node.Get<Image>();
    return image && image->KeepsAspect() ? image->GetSprite().Size().x / image->GetSprite().Size().y : 0;
}

} // namespace

Element MakeCanvas(Node& parent, std::string_view name, int sortOrder) {
    const Element canvas = parent.AddChild(std::string(name));
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>(sortOrder).FitToScreen();
    return canvas;
}

// Starts with the default text room and off any panel, even for a node inside one; only handles
// derived from another carry those settings on.
Element::Element(Node& node) : m_Node(&node), m_Content(&node) {
    RectTransform::Of(node);
}

Element Element::Child(Name name) const {
    Element child = *this;
    child.m_Node = child.m_Content = &m_Content->AddChild(std::string(name));
    RectTransform::Of(*child.m_Node);
    return child;
}

Element Element::WithContent(const Element& content) const {
    // The text room and the panel flag come from the content, and only the outer node from this
    // element.
    Element outer = content;
    outer.m_Node = m_Node;
    return outer;
}

Element Element::Content() const {
    Element content = *this;
    content.m_Node = m_Content;
    return content;
}

Element Element::Part(Name name) const {
    // The search starts at the outer node, so it also reaches parts outside the content. The
    // result takes children itself, even if the part is a button with a face, and keeps this
    // handle's text room.
    Element part = *this;
    part.m_Node = part.m_Content = m_Node->Find(name);
    if (!part.m_Node)
        ThrowMissing(name);
    return part;
}

void Element::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("{} has no {}", m_Node->Path(), what));
}

Element Element::Float() const {
    if (m_Node->Parent()->Get<LayoutGroup>())
        m_Node->GetOrAdd<LayoutElement>().ignoreLayout = true;
    return *this;
}

Element Element::At(Anchor anchor, float x, float y) const {
    RectTransform& rect = GetRect();
    // Read before the anchors move: the size delta of a stretched element is only its difference
    // from the parent, 0 when it fills it, and would leave it no size once the anchors meet in a
    // point.
    const Vec2 size = rect.Size();
    rect.SetAnchors(PointOf(anchor), PointOf(anchor));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, y});
    return Float();
}

Element Element::Fill(float left, float top, float right, float bottom) const {
    StopFitting(*m_Node, 0);
    StopFitting(*m_Node, 1);
    GetRect().SetAnchors({0, 0}, {1, 1});
    // With y up, the bottom inset belongs to the lower corner: Fill(10, 20, 30, 40) gives {10, 40}
    // and {-30, -20}.
    GetRect().SetOffsets({left, bottom}, {-right, -top});
    return Float();
}

Element Element::Band(Anchor edge, float height, float y) const {
    const float level = PointOf(edge).y;
    // The pivot is level with the anchors, so a band at the Top hangs down from the parent's edge,
    // and a negative y lowers it.
    Fill().Pivot(0.5f, level);
    GetRect().SetAnchors({0, level}, {1, level});
    GetRect().SetSizeDelta({0, height});
    GetRect().SetAnchoredPosition({0, y});
    return *this;
}

/// A side that stretched with the parent stops doing so; a group that is given a size joins its parent's layout.
void Element::SetSide(int axis, float length) const {
    StopFitting(*m_Node, axis);
    RectTransform& rect = GetRect();
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), sizeDelta = rect.SizeDelta();
    // Only a fully stretched element rejoins the layout; one placed by At has its anchors in a
    // point and stays out. The test must come before the anchors change.
    if (auto* element = m_Node->Get<LayoutElement>(); element && min == Vec2(0) && max == Vec2(1))
        element->ignoreLayout = false;
    // A stretched side, 0 to 1, collapses to 0.5, while a point such as 1 stays where it is.
    min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
    sizeDelta[axis] = length;
    rect.SetAnchors(min, max);
    rect.SetSizeDelta(sizeDelta);
}

Element Element::Size(float width, float height) const {
    SetSide(0, width);
    SetSide(1, height);
    return *this;
}

Element Element::Width(float width) const {
    // The shape is read from the content but the size goes to the node, so a picture button
    // follows its face: one of 200 x 100 given a width of 300 becomes 300 x 150.
    if (const float shape = FixedShape(*m_Content); shape > 0)
        return Size(width, width / shape);
    SetSide(0, width);
    return *this;
}

Element Element::Height(float height) const {
    if (const float shape = FixedShape(*m_Content); shape > 0)
        return Size(height * shape, height);
    SetSide(1, height);
    return *this;
}

Element Element::Pivot(float x, float y) const {
    GetRect().SetPivot({x, y});
    return *this;
}

Element Element::Rotate(float degrees) const {
    m_Node->SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Element Element::Scale(float scale) const {
    m_Node->SetLocalScale(scale);
    return *this;
}

Element Element::FitParent(float margin) const {
    Add<ScaleToFit>(Vec2(margin));
    return *this;
}

Element Element::Flexible(float share) const {
    // A fitter along the line would compete with the share for the same length. Below,
    // ignoreLayout is cleared because Fill may have set it.
    if (const auto* line = m_Node->Parent()->Get<LinearLayout>())
        StopFitting(*m_Node, line->direction == LinearLayout::Row ? 0 : 1);
    LayoutElement& element = m_Node->GetOrAdd<LayoutElement>();
    element.flexible = share;
    element.ignoreLayout = false;
    return *this;
}

Element Element::Padding(float left, float top, float right, float bottom) const {
    // The arguments run left, top, right, bottom, unlike the fields, and all four are replaced.
    Get<LayoutGroup>().padding = {.left = left, .right = right, .top = top, .bottom = bottom};
    return *this;
}

Element Element::Spacing(float spacing) const {
    Get<LinearLayout>().spacing = spacing;
    return *this;
}

Element Element::AlignChildren(Anchor anchor) const {
    // The alignment counts y from the top, so Top, at 1, becomes 0.
    Get<LayoutGroup>().alignment = {PointOf(anchor).x, 1 - PointOf(anchor).y};
    return *this;
}

Element Element::ToBack() const {
    m_Node->SetSiblingIndex(0);
    return *this;
}

Element Element::Named(Name name) const {
    m_Node->SetName(std::string(name));
    return *this;
}

Element Element::Hidden() const {
    m_Node->SetActive(false);
    return *this;
}

Element Element::Paint(Color color) const {
    Get<Graphic>().SetColor(color);
    return *this;
}

Element Element::FontSize(float size) const {
    Get<Text>().SetFontSize(size);
    return *this;
}

Element Element::Align(TextAlign align) const {
    Get<Text>().SetAlignment(align);
    // Halving relies on TextAlign counting 0, 1, 2 from left to right, for pivots of 0, 0.5 and 1.
    return Pivot(static_cast<float>(align) / 2, GetRect().Pivot().y);
}

Element Element::Fadeable() const {
    m_Node->GetOrAdd<CanvasGroup>();
    return *this;
}

Element Element::Clip() const {
    m_Node->GetOrAdd<Mask>();
    return *this;
}

Element Element::Blocking() const {
    if (auto* graphic = m_Node->Get<Graphic>())
        graphic->raycastTarget = true;
    else
        Add<HitArea>();
    return *this;
}

Element Element::Clickable() const {
    // Qualified, because inside Element the name Button means the maker.
    Blocking().Add<Engine::Button>().targetGraphic = m_Node->Get<Graphic>();
    return *this;
}

Element Element::Spin(float degreesPerSecond) const {
    Add<IdleMotion>(IdleMotion::Spin, degreesPerSecond, 1.0f);
    return *this;
}

Element Element::Sway(float degrees, float seconds) const {
    Add<IdleMotion>(IdleMotion::Sway, degrees, seconds);
    return *this;
}

Element Element::Pulse(float amount, float seconds) const {
    Add<IdleMotion>(IdleMotion::Pulse, amount, seconds);
    return *this;
}

} // namespace Vorn::Kit
