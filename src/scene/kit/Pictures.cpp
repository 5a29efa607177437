/*
 * Builds the kit's pictures and the effects made of them. Picture puts an Image that ignores taps
 * on a new child, at the sprite's own size; Stretched, Plain and Tiled spread such a picture over
 * the parent, and the effects add tint, masks and motion to it.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Shine.h"
#include "scene/kit/Element.h"

namespace Vorn::Kit {
namespace {

constexpr float RAYS_DEGREES_PER_SECOND = -14;
/// Covers any screen, wherever on it the spotlight is.
constexpr float SHADE_SIZE = 6000;

} // namespace

Element Element::Picture(Sprite sprite) const {
    // Names the node after the last part of the path: "kit/rays" gives "rays". Without a slash,
    // rfind returns npos, which wraps to 0 when 1 is added, so the whole name is kept.
    return Picture(Name(sprite.Name()).substr(sprite.Name().rfind('/') + 1), sprite);
}

Element Element::Picture(Name name, Sprite sprite) const {
    const Element picture = Child(name);
    Image& image = picture.Add<Image>();
    image.raycastTarget = false;
    image.SetSprite(sprite);
    // A sprite with a border can be stretched by its middle, so just those without one hold their
    // proportions.
    image.SetKeepAspect(sprite.GetBorder() == Border());
    image.SetNativeSize();
    return picture;
}

Element Element::Stretched(Name name, Sprite sprite) const {
    const Element picture = Picture(name, sprite).Fill();
    picture.Get<Image>().SetKeepAspect(false);
    return picture;
}

Element Element::Plain(Name name, Color color) const {
    return Stretched(name, {}).Paint(color);
}

Element Element::Tiled(Name name, Sprite sprite) const {
    const Element picture = Stretched(name, sprite);
    picture.Get<Image>().SetTileSize(sprite.Size());
    return picture;
}

Element Element::Backdrop(Name name) const {
    return Plain(name, SHADE).Blocking();
}

Element Element::Spotlight(Name name, float size) const {
    const Element hole = Picture(name, "kit/spotlight").Size(size);
    Mask& mask = hole.Add<Mask>();
    mask.inverted = true;
    mask.showGraphic = false;
    // As a child of the inverted mask, the shade is cut out inside the spotlight's shape and drawn
    // around it.
    hole.Plain("shade", SHADE).Size(SHADE_SIZE);
    return hole;
}

Element Element::Rays(float size, Color color) const {
    return Picture("kit/rays").Size(size).Paint(color).Spin(RAYS_DEGREES_PER_SECOND).Float();
}

Element Element::Glow(float size, Color color) const {
    return Picture("kit/glow").Size(size).Paint(color).Float();
}

Element Element::Showcase(Name name, Sprite sprite) const {
    const Vec2 size = sprite.Size();
    const Element showcase = Child(name).Size(size.x, size.y);
    // A negative inset lets the rays out past the picture: at 200 x 100 it is -60, so they cover
    // 320 x 220.
    showcase.Rays().Fill(-0.3f * std::max(size.x, size.y));
    return showcase.WithContent(showcase.Picture(sprite).Fill());
}

// Needs an Image on this element, whose current sprite becomes the unseen mask that holds the
// shine within its outline. Returns the shine, not the element it was called on.
Element Element::Shiny() const {
    const Element shape = Stretched("shineShape", Get<Image>().GetSprite()).Clip().ToBack();
    shape.Get<Mask>().showGraphic = false;
    const Element shine = shape.Group("shine");
    shine.Add<Shine>();
    return shine;
}

} // namespace Vorn::Kit
