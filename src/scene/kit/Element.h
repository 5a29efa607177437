#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Sprite.h"
#include "scene/kit/Style.h"

namespace Vorn::Kit {

/// A handle to one rectangle of a screen while that is being laid out.
///
/// A maker adds a child and returns the child; a modifier returns the element itself, so calls chain. A new element
/// sits in the middle of its parent, or next in line when that is a row, a column, a grid or a panel. Lengths are
/// canvas units, with y up. An element can be assigned to any `Ref` field: to its node, its rectangle, or else the
/// first component of that type on or below it, so a button also stands for its face and for its caption.
class Element {
public:
    using Name = std::string_view;

    Element(Node& node);
    Element(const Component& component) : Element(component.GetNode()) {}

    // What it is made of.

    Node& GetNode() const { return *m_Node; }
    RectTransform& GetRect() const { return RectTransform::Of(*m_Node); }
    /// Where its children go: the face of a button, the fill of a bar, the moving part of a scroll view, or itself.
    Element Content() const;
    /// The element of that name below it; throws when there is none.
    Element Part(Name name) const;

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return m_Node->Add<T>(std::forward<Args>(args)...);
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const;

    template <class T>
    operator Ref<T>() const {
        return Ref<T>(Get<T>());
    }

    // Modifiers: place and size. At, Fill and Band also take an element out of its parent's row or column.

    /// Puts its pivot, at first its centre, this far from the centre of the parent, or from another point of it.
    Element At(float x, float y) const { return At(Center, x, y); }
    Element At(Anchor anchor, float x = 0, float y = 0) const;
    /// Stretches over the parent.
    Element Fill(float inset = 0) const { return Fill(inset, inset, inset, inset); }
    Element Fill(float left, float top, float right, float bottom) const;
    /// Stretches across the parent, `y` from its Top, Center or Bottom.
    Element Band(Anchor edge, float height, float y = 0) const;
    Element Size(float width, float height) const;
    Element Size(float side) const { return Size(side, side); }
    /// A plain picture keeps its shape; a label, a row or a column still finds the other side itself.
    Element Width(float width) const;
    Element Height(float height) const;
    Element Pivot(float x, float y) const;
    Element Rotate(float degrees) const;
    Element Scale(float scale) const;
    /// Shrinks, when it has to, to stay `margin` inside its parent.
    Element FitParent(float margin = 0) const;
    /// Takes a share of the room that its row or column has left over.
    Element Flexible(float share = 1) const;
    /// Of a row, a column, a grid or a panel.
    Element Padding(float left, float top, float right, float bottom) const;
    Element Spacing(float spacing) const;
    Element AlignChildren(Anchor anchor) const;
    /// Draws it before its siblings.
    Element ToBack() const;

    // Modifiers: look and behaviour.

    Element Named(Name name) const;
    Element Hidden() const;
    /// Colours its picture or its text.
    Element Paint(Color color) const;
    Element FontSize(float size) const;
    /// Also moves the pivot to that side, so that At places the edge the text starts from.
    Element Align(TextAlign align) const;
    /// Adds a CanvasGroup.
    Element Fadeable() const;
    /// Hides whatever of its children lies outside it, or outside the shape of its picture.
    Element Clip() const;
    /// Keeps taps from what is behind it. Panels and backdrops do; pictures do not.
    Element Blocking() const;
    /// Makes it a button that neither moves nor sounds, as for a backdrop.
    Element Clickable() const;
    /// Endless idle motions, of its rotation or its scale.
    Element Spin(float degreesPerSecond) const;
    Element Sway(float degrees = 5, float seconds = 2) const;
    Element Pulse(float amount = 0.05f, float seconds = 1.2f) const;

    // Makers: containers.

    /// An empty rectangle that fills this one, until it is given a size.
    Element Group(Name name) const;
    /// A group clear of notches and of the banner. This element must span the screen.
    Element Safe(float bottomRoom = BANNER_ROOM) const;
    /// These take the size of their children, until they are given one.
    Element Row(float spacing = 24) const;
    Element Column(float spacing = 24) const;
    Element Grid(int columns, Vec2 cellSize, float spacing = 24) const;
    /// A gap in a row or a column.
    Element Space(float length) const;
    /// A scroll view that fills this element; its content is a column.
    Element Scroll(Name name, float spacing = 24) const;
    /// Columns on a background, as tall as their children: cream, a sand well, and a white card.
    Element Panel(Name name, float width = 880) const;
    Element Inset(Name name, float width = 700) const;
    Element Card(Name name, float width = 300, Sprite sprite = "kit/card") const;

    // Makers: pictures and text.

    /// At its native size. Whatever size it is given later, a picture without a nine-slice border keeps its shape.
    Element Picture(Sprite sprite) const;
    Element Picture(Name name, Sprite sprite) const;
    /// A picture, or a plain colour, distorted to fill this element.
    Element Stretched(Name name, Sprite sprite) const;
    Element Plain(Name name, Color color) const;
    /// A picture repeated over this element at its native size.
    Element Tiled(Name name, Sprite sprite) const;
    /// Darkens this element and takes its taps.
    Element Backdrop(Name name = "blackPanel") const;
    /// A soft hole, to be moved and scaled, in a shade that covers the screen.
    Element Spotlight(Name name, float size = 360) const;
    /// Slowly turning light, and a soft glow. They take no room in a row or a column.
    Element Rays(float size = 900, Color color = SUN) const;
    Element Glow(float size = 600, Color color = Color::WHITE) const;
    /// A picture in front of rays, for a prize.
    Element Showcase(Name name, Sprite sprite) const;
    /// One line, as wide as its text; it shrinks rather than outgrow its panel, the screen or a size it is given.
    /// Without a lettering it is Body on a panel and Outlined elsewhere.
    Element Label(Name name, std::string_view text) const;
    Element Label(Name name, std::string_view text, Lettering lettering) const;
    Element Label(Name name, std::string_view text, const TextLook& look) const;
    /// Wrapped to the width of its panel, and as tall as that makes it.
    Element Paragraph(Name name, std::string_view text) const;
    Element Ribbon(Name name, std::string_view text, Tone tone = Coral, float width = 960) const;

    // Makers: controls. Each squashes and clicks, and takes taps over at least LEAST_TAP_SIZE.

    /// 560 x 150. What it says follows whatever size it is given. It turns grey while it is not interactable.
    Element Button(Name name, std::string_view caption, Tone tone = Go) const;
    /// 140 x 140, with an optional caption underneath.
    Element IconButton(Name name, Sprite icon, Tone tone = Blue, std::string_view caption = {}) const;
    Element CloseButton(Name name = "btnClose") const;
    /// Any picture as a button; with no sprite, a bare one to put things on.
    Element PictureButton(Name name, Sprite sprite = {}) const;
    Element Link(Name name, std::string_view caption) const;
    Element Toggle(Name name) const;

    // For buttons.

    /// Modifier: an icon before the caption.
    Element Icon(Sprite icon) const;
    /// Modifier: the icon that says a video comes first.
    Element Ad() const { return Icon("icons/ad"); }
    Element Sound(Click click) const;
    /// Maker: an icon and an amount after the caption. Returns the amount's label.
    Element Price(Name name, Sprite currency, std::string_view amount = "0") const;
    /// Maker: a sweeping Shine, for anything with a picture.
    Element Shiny() const;

    // Makers: indicators.

    /// These three sit on the top-right corner: a number, an alert, and a small icon.
    Element Badge(Name name, std::string_view text, Sprite sprite = "kit/badge") const;
    Element Alert(Name name) const;
    Element CornerIcon(Name name, Sprite icon = "icons/ad") const;
    /// A dark lozenge as wide as its text.
    Element Pill(Name name, std::string_view text, float fontSize = 48) const;
    /// A lozenge of 270 x 76 with an icon over its left end; and the same as a button with a plus.
    Element Counter(Name name, Sprite icon, std::string_view text = "0") const;
    Element CounterButton(Name name, Sprite icon, std::string_view text = "0") const;
    /// An icon and a large amount side by side.
    Element Amount(Name name, Sprite icon, std::string_view text = "0") const;
    /// A bar of 640 x 56. As an Image it is the fill.
    Element Progress(Name name, Tone tone = Go, float amount = 0) const;
    /// A speech bubble whose pivot is the tip of its tail, on its Bottom or its Top.
    Element Bubble(Name name, std::string_view text, Anchor tail = Bottom) const;

private:
    static constexpr float SCREEN_TEXT_ROOM = 1000;

    /// A bare child of 100 x 100.
    Element Child(Name name) const;
    Element Boxed(Name name, Sprite sprite, float width, float margin) const;
    Element WithContent(const Element& content) const;
    Element Float() const;
    void SetSide(int axis, float length) const;
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Node* m_Node;
    Node* m_Content;
    /// How wide a text in it may be, and whether it stands on something light.
    float m_TextRoom = SCREEN_TEXT_ROOM;
    bool m_IsOnPanel = false;
};

template <class T>
T& Element::Get() const {
    if constexpr (std::is_same_v<T, Node>) {
        return *m_Node;
    } else if constexpr (std::is_same_v<T, RectTransform>) {
        return GetRect();
    } else {
        T* found = m_Content->Get<T>();
        if (!found)
            found = m_Node->GetInChildren<T>(true);
        if (!found)
            ThrowMissing(typeid(T).name());
        return *found;
    }
}

/// A canvas of at least 1080 x 1920 units over the whole screen.
Element MakeCanvas(Node& parent, std::string_view name, int sortOrder = 0);

} // namespace Vorn::Kit
