#pragma once

#include "scene/kit/Kit.h"

namespace Vorn {

class UIButtonAnimation;
class UIButtonDisable;

/// The square buttons down one side of the home. Those that are hidden take no room.
class EntryColumn {
public:
    /// `side` is TopLeft or TopRight.
    EntryColumn(Kit::Element safeArea, Kit::Anchor side);

    Kit::Element Entry(Kit::Element::Name name, Sprite icon, Kit::Tone tone, std::string_view caption) const;
    /// A hidden speech bubble beside an entry, towards the middle of the screen. As a Text it is what it says.
    Kit::Element Bubble(Kit::Element entry, Kit::Element::Name name, std::string_view text) const;
    Kit::Element UnlockBubble(Kit::Element entry, Kit::Element::Name name, int unlockLevel) const;

    Kit::Element column;

private:
    bool m_IsLeft;
};

/// Gives an entry a grey look with a padlock, in which it still takes taps.
UIButtonDisable& MakeLockable(Kit::Element entry);

/// Lets the part of a button named "icon" play a clip of home_button.anim, and its badge, if any, pulse.
UIButtonAnimation& MakeLively(Kit::Element button, std::string clip, int unlockLevel, Ref<Image> badge = {});

} // namespace Vorn
