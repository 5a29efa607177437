/*
 * Makes the square entry buttons at the sides of the home and the extras that hang on them. An
 * EntryColumn sets the side once, and its entries and bubbles follow from that. MakeLockable and
 * MakeLively then add a lock or a clip to a button that exists already, and return the component
 * for the caller to store.
 */
#include "scene/meta/home/HomeEntry.h"

#include "meta/home/UIButtonAnimation.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {

namespace {

constexpr float ENTRY_SIZE = 148;
constexpr float BUBBLE_WIDTH = 470;
/// Long enough for the badge to pulse twice.
constexpr float ATTENTION_SECONDS = 2.5f;

} // namespace

// The pivot at the top lets the column grow downwards from a fixed edge. An entry is 148 wide, so
// its outer edge lies 108 - 74 = 34 from the side. A side other than TopLeft counts as right.
EntryColumn::EntryColumn(Kit::Element safeArea, Kit::Anchor side)
    : column(safeArea.Column(62).Named("entries").Pivot(0.5f, 1)), m_IsLeft(side == Kit::TopLeft) {
    column.Width(ENTRY_SIZE).At(side, m_IsLeft ? 108 : -108, -205);
}

Kit::Element EntryColumn::Entry(Kit::Element::Name name, Sprite icon, Kit::Tone tone, std::string_view caption) const {
    return column.IconButton(name, icon, tone, caption).Size(ENTRY_SIZE);
}

Kit::Element EntryColumn::Bubble(Kit::Element entry, Kit::Element::Name name, std::string_view text) const {
    // Mirrors the offsets below: a bubble of the left column opens to the right, and one of the
    // right column to the left.
    const float inwards = m_IsLeft ? 1 : -1;
    // It hangs on the button itself and not on its face, so that a press does not squash it.
    const auto bubble = Kit::Element(entry.GetNode()).Card(name, BUBBLE_WIDTH, "kit/bubble").Padding(24, 28, 24, 38);
    bubble.Label("text", text).FontSize(42).Get<Text>().SetWrap(true);
    bubble.Picture("kit/bubble_tail").At(m_IsLeft ? Kit::Left : Kit::Right, -10 * inwards, 2).Rotate(-90 * inwards);
    return bubble.Pivot(m_IsLeft ? 0 : 1, 0.5f).At(m_IsLeft ? Kit::Right : Kit::Left, 40 * inwards, 0).Hidden();
}

Kit::Element EntryColumn::UnlockBubble(Kit::Element entry, Kit::Element::Name name, int unlockLevel) const {
    return Bubble(entry, name, fmt::format("Unlocks at level {}", unlockLevel));
}

// The entry needs a part named "icon", which decides where the lock goes among its siblings.
UIButtonDisable& MakeLockable(Kit::Element entry) {
    const auto locked = entry.Group("imgDisable").Hidden();
    locked.Stretched("grey", "kit/square_disabled");
    locked.Picture("padlock", "icons/lock").Size(96).At(0, 8);
    // Over the icon, under the caption.
    locked.GetNode().SetSiblingIndex(entry.Part("icon").GetNode().SiblingIndex() + 1);

    auto& lockable = entry.Add<UIButtonDisable>();
    lockable.btn = entry;
    lockable.imgDisable = locked;
    lockable.interactableWhileDisable = true;
    return lockable;
}

UIButtonAnimation& MakeLively(Kit::Element button, std::string clip, int unlockLevel, Ref<Image> badge) {
    auto& animation = button.Add<UIButtonAnimation>();
    animation.skeleton = button.Add<Skeleton>("home_button");
    animation.animationName = std::move(clip);
    animation.skeletonAnimDuration = ATTENTION_SECONDS;
    animation.unlockLevel = unlockLevel;
    // An empty badge is allowed and turns the notice off.
    animation.isHaveNoticeIcon = badge.Get() != nullptr;
    animation.imgNoticeIcon = badge;
    return animation;
}

} // namespace Vorn
