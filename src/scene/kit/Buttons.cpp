/*
 * Builds the tappable controls on one skeleton: a root that carries the HitArea, the control and
 * its ControlLook, with a face below it. The returned handles size the root but put children on
 * the face. Button adds a row named "line" there, which Icon and Price look up later, so those two
 * need a control made by Button.
 */
#include "engine/canvas/HitArea.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "scene/kit/Element.h"
#include "scene/kit/parts/Controls.h"
#include "scene/kit/parts/Fitters.h"

namespace Vorn::Kit {
namespace {

constexpr float CAPTION_SIZE = 62;
constexpr float ICON_SIZE = 92;
/// The lip under a button's face lifts what is on it by this much.
constexpr float LIP = 9;

/// Gives a new element the control, a tap target and a face, and returns the face.
template <class Control>
Element MakeControl(Element root, Sprite sprite) {
    root.Add<HitArea>().leastTapSize = LEAST_TAP_SIZE;
    // The face is stretched over the root, so sizing the root sizes both. Without a sprite the
    // root keeps the size it came with.
    const Element face = sprite ? root.Picture("face", sprite).Fill() : root.Group("face");
    Control& control = root.Add<Control>();
    control.targetGraphic = face.GetNode().Get<Graphic>();
    root.Add<ControlLook>(control, face.GetNode());
    if (sprite)
        root.Size(sprite.Size().x, sprite.Size().y);
    return face;
}

Element Toned(Element parent, Element::Name name, std::string_view shape, Tone tone) {
    const Element button = parent.PictureButton(name, fmt::format("kit/{}_{}", shape, NameOf(tone)));
    // Made straight after the face, so that captions and icons added later are drawn over it.
    button.Get<ControlLook>().greyFace = button.Stretched("greyFace", fmt::format("kit/{}_disabled", shape)).Hidden();
    return button;
}

/// Keeps an icon the same part of a face, whatever size that is given.
void SetInto(Element icon, float inset, float lift) {
    // Fill clears the offsets and leaves the anchors to decide. With inset 0.2 and lift 0.055 on a
    // 140 face, the icon is 84 wide and its centre sits 7.7 above the middle.
    icon.Fill().GetRect().SetAnchors({inset, inset + lift}, {1 - inset, 1 - inset + lift});
}

} // namespace

Element Element::PictureButton(Name name, Sprite sprite) const {
    const Element root = Child(name).Size(LEAST_TAP_SIZE);
    return root.WithContent(MakeControl<ClickingButton>(root, sprite));
}

Element Element::Button(Name name, std::string_view caption, Tone tone) const {
    Element button = Toned(*this, name, "button", tone).Size(560, 150);
    // The ground is now the button's own face, whatever it stands on. Both must be set before Row,
    // because children copy them from this handle.
    button.m_TextRoom = SCREEN_TEXT_ROOM;
    button.m_IsOnPanel = false;
    const Element line = button.Row(16).Named("line").Height(ICON_SIZE).At(0, LIP);
    line.Add<ScaleToFit>(Vec2(30, 22), 1.5f);
    // The caption is made even when it is empty, since Price reads its look.
    line.Label("caption", caption, LookOf(tone, CAPTION_SIZE)).GetNode().SetActive(!caption.empty());
    return button;
}

Element Element::IconButton(Name name, Sprite icon, Tone tone, std::string_view caption) const {
    Element button = Toned(*this, name, "square", tone).Size(140);
    button.m_IsOnPanel = false;
    SetInto(button.Picture("icon", icon), icon.Size().x > 150 ? 0.13f : 0.2f, 0.055f);
    if (!caption.empty())
        button.Label("caption", caption, Outlined).FontSize(36).At(Bottom, 0, -12);
    return button;
}

Element Element::CloseButton(Name name) const {
    const Element button = PictureButton(name, "kit/round_coral");
    SetInto(button.Picture("icon", "icons/close"), 0.22f, 0.05f);
    return button;
}

Element Element::Link(Name name, std::string_view caption) const {
    const Element link = PictureButton(name);
    const Element label = link.Label("caption", caption).FontSize(48);
    if (m_IsOnPanel)
        label.Paint(ROAD);
    // Measured once, after the font size is set: text 200 wide gives a link of 320, and a later
    // change of caption does not widen it.
    return link.Size(label.Get<Text>().PreferredSize().x + 120, 90);
}

Element Element::Toggle(Name name) const {
    const Element root = Child(name);
    const Element face = MakeControl<SlidingToggle>(root, "kit/toggle_off");
    SlidingToggle& toggle = root.Get<SlidingToggle>();
    toggle.onTrack = face.Picture("kit/toggle_on");
    toggle.knob = face.Picture("kit/toggle_knob");
    return root.WithContent(face);
}

Element Element::Icon(Sprite icon) const {
    // Being first among its siblings puts the icon before the caption.
    Part("line").Picture("icon", icon).Size(icon.Size().x > 150 ? ICON_SIZE : 0.85f * ICON_SIZE).ToBack();
    return *this;
}

Element Element::Price(Name name, Sprite currency, std::string_view amount) const {
    // The look is copied at this moment, so restyle the caption before asking for a price.
    const Text& caption = Part("caption").Get<Text>();
    const Element price = Part("line").Row(6).Named("price");
    price.Picture("currency", currency).Size(0.9f * ICON_SIZE);
    return price.Label(name, amount, {caption.FontSize(), caption.GetColor(), caption.Style()});
}

Element Element::Sound(Click click) const {
    Get<ControlLook>().click = click;
    return *this;
}

} // namespace Vorn::Kit
