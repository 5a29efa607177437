/*
 * Builds small read-outs from the kit's rows, pictures and buttons. Badge and Pill grow with their
 * text through Lozenge, while the two counters start at a fixed size and share FurnishCounter.
 * Progress and Bubble return a handle with an outer node and an inner content, so size and place
 * go to the track or the column, and children to the fill or the body.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "scene/kit/Element.h"

namespace Vorn::Kit {
namespace {

constexpr float CORNER_INSET = 10;
constexpr Vec2 COUNTER_SIZE{270, 76};
constexpr float BUBBLE_WIDTH = 560;
/// How far a bubble's tail sticks out.
constexpr float TAIL_LENGTH = 28;

TextLook OnDark(float size) {
    return {size, Color::WHITE, {.thickness = 0.02f}};
}

/// A row on a nine-slice sprite, which grows with what is in it.
Element Lozenge(Element parent, Element::Name name, Sprite sprite, float height, float margin) {
    // Height is set before the Image is added, so it fixes that side alone and the width still
    // follows the children.
    const Element lozenge = parent.Row(12).Named(name).Height(height).Padding(margin, 0, margin, 0);
    Image& image = lozenge.Add<Image>();
    image.raycastTarget = false;
    image.SetSprite(sprite);
    // A sprite 128 high drawn at 64 gets 0.5, which keeps its borders in proportion.
    image.SetBorderScale(height / sprite.Size().y);
    return lozenge;
}

Element FurnishCounter(Element counter, Sprite icon, std::string_view text, float rightRoom) {
    counter.Picture("icon", icon).Size(100).At(Left, 26, 2);
    // The icon reaches from 24 outside the left edge to 76 inside it, so the text starts at 80. Of
    // 270 that leaves 168 in a Counter and 132 beside the plus.
    counter.Label("amount", text, OnDark(44)).Fill(80, 0, rightRoom, 0);
    return counter;
}

} // namespace

Element Element::Badge(Name name, std::string_view text, Sprite sprite) const {
    const Element badge = Lozenge(*this, name, sprite, 64, 16).At(TopRight, -CORNER_INSET, -CORNER_INSET);
    // With a margin of 16 on both sides the badge is at least 64 wide, the same as its height, so
    // a single digit does not make it narrower than it is tall.
    badge.Label("caption", text, OnDark(38)).Add<LayoutElement>().minWidth = 32;
    return badge;
}

Element Element::Alert(Name name) const {
    const Element alert = Picture(name, "kit/badge").Size(56).At(TopRight, -CORNER_INSET, -CORNER_INSET);
    alert.Picture("icons/exclamation").Size(38).Sway(12, 0.9f);
    return alert;
}

Element Element::CornerIcon(Name name, Sprite icon) const {
    return Picture(name, icon).Size(72).At(TopRight, -CORNER_INSET, -CORNER_INSET);
}

Element Element::Pill(Name name, std::string_view text, float fontSize) const {
    const Element pill = Lozenge(*this, name, "kit/pill", 1.7f * fontSize, 0.8f * fontSize);
    pill.Label("caption", text, OnDark(fontSize));
    return pill;
}

Element Element::Counter(Name name, Sprite icon, std::string_view text) const {
    return FurnishCounter(Picture(name, "kit/pill").Size(COUNTER_SIZE.x, COUNTER_SIZE.y), icon, text, 22);
}

Element Element::CounterButton(Name name, Sprite icon, std::string_view text) const {
    const Element counter = PictureButton(name, "kit/pill").Size(COUNTER_SIZE.x, COUNTER_SIZE.y);
    FurnishCounter(counter, icon, text, 58);
    counter.Picture("plus", "icons/add").Size(70).At(Right, -24, -1);
    return counter;
}

Element Element::Amount(Name name, Sprite icon, std::string_view text) const {
    const Element row = Row(18).Named(name);
    row.Picture("icon", icon).Size(116);
    row.Label("amount", text, m_IsOnPanel ? Heading : Title).FontSize(88);
    return row;
}

Element Element::Progress(Name name, Tone tone, float amount) const {
    const Element track = Picture(name, "kit/progress_track").Size(640, 56);
    Element fill = track.Picture("fill", fmt::format("kit/progress_fill_{}", NameOf(tone))).Fill(6);
    fill.Get<Image>().SetFillMethod(FillMethod::Stretch);
    fill.Get<Image>().SetFillAmount(amount);
    // Labels put on the bar stand on the coloured fill, so they must not take the look meant for a
    // panel.
    fill.m_IsOnPanel = false;
    return track.WithContent(fill);
}

Element Element::Bubble(Name name, std::string_view text, Anchor tail) const {
    const bool isBelow = tail == Bottom;
    // The pivot is on the tail's side, so scaling the bubble keeps that edge in place. The padding
    // then reserves the tail's room there.
    const Element bubble = Column(0).Named(name).Pivot(0.5f, isBelow ? 0 : 1);
    bubble.Padding(0, isBelow ? 0 : TAIL_LENGTH, 0, isBelow ? TAIL_LENGTH : 0);
    const Element body = bubble.Boxed("body", "kit/bubble", BUBBLE_WIDTH + 72, 36).Padding(36, 30, 36, 38);
    // Boxed left the fitter only the height. With both sides again a short text gets a narrow
    // bubble, while a long one wraps at 632 - 72 = 560.
    body.Get<ContentFitter>().fit = ContentFitter::Both;
    body.Label("caption", text).FontSize(42).Get<Text>().SetWrap(true);
    bubble.Picture("tail", "kit/bubble_tail").At(tail, 0, isBelow ? 24 : -16).Rotate(isBelow ? 0 : 180);
    return bubble.WithContent(body);
}

} // namespace Vorn::Kit
