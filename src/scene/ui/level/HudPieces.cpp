/*
 * Makes the parts that the level HUDs share. Functions that take a HUD also store what they create
 * in its fields, while those that take a parent return the element for the caller to store. Later
 * elements are drawn over earlier ones, so a plate has to be made before its title.
 */
#include "scene/ui/level/HudPieces.h"

#include "scene/kit/Widgets.h"
#include "ui/hud/HelperRow.h"
#include "ui/hud/TimedHudLayer.h"

namespace Vorn::Hud {

namespace {

constexpr float HELPER_SIZE = 170;
// The title's middle, from the top. The plate is centred 3 lower, at -83, and is 108 high, so it
// reaches from 29 to 137 below the top.
constexpr float TITLE_Y = -80;

Kit::Element AdButton(Kit::Element row, Kit::Element::Name name, Sprite icon, Kit::Tone tone) {
    const Kit::Element button = row.IconButton(name, icon, tone).Size(HELPER_SIZE);
    button.CornerIcon("iconAds");
    return button;
}

} // namespace

void AddButtons(HudLayer& hud, Extras extras) {
    const Kit::Element root(hud);
    hud.btnSettings = root.IconButton("btnSettings", "icons/pause").At(Kit::TopRight, -106, -96);

    // The offset comes to 120 - 6 - 85 = 29, so the row reaches from 29 to 199 above the bottom
    // and stays inside the band of 240.
    const Kit::Element row = root.Group("row").Band(Kit::Bottom, HELPER_SIZE, BOTTOM_BAND / 2 - 6 - HELPER_SIZE / 2);
    // Beside the helicopter and the hint, a skip; with barriers, each of those two may give way to another.
    hud.helperRow = row.Add<HelperRow>(HELPER_SIZE, 52, extras == Extras::None ? 2 : 3);
    hud.btnHelper = Kit::HelperButton(row, "btnHelper", Kit::Helper::Helicopter);
    hud.btnHint = Kit::HelperButton(row, "btnHint", Kit::Helper::Hint);
    // This makes five buttons for a row of three. The two here start hidden, which leaves the
    // helicopter, the hint and the skip.
    if (extras == Extras::SkipAndBarrier) {
        hud.btnSkipLevelBarrier = AdButton(row, "btnSkipLevelBarrier", "icons/skip", Kit::Orange).Hidden();
        hud.btnRemoveBarrier = AdButton(row, "btnRemoveBarrier", "icons/remove_barrier", Kit::Teal).Hidden();
    }
    if (extras != Extras::None)
        hud.btnSkip = AdButton(row, "btnSkip", "icons/skip", Kit::Orange);
}

// With an icon the plate is 540 wide, from -270 to 270. The icon then ends at -198, just short of
// the title, which is 370 wide and starts at -185.
Kit::Element TitlePlate(Kit::Element parent, Kit::Element::Name name, Sprite icon) {
    const Kit::Element plate =
        parent.Picture(name, "kit/plate").Size(icon ? 540 : 440, 108).At(Kit::Top, 0, TITLE_Y - 3);
    if (icon)
        plate.Picture("icon", icon).Size(124).At(Kit::Left, 10, 5);
    return plate;
}

Kit::Element Title(Kit::Element parent, Kit::Element::Name name) {
    return parent.Label(name, "", Kit::Outlined).FontSize(62).Size(370, 100).At(Kit::Top, 0, TITLE_Y);
}

Kit::Element Moves(Kit::Element parent) {
    return parent.Label("txtMovesLeft", "", Kit::Outlined).FontSize(52).At(Kit::Top, 0, SECOND_LINE_Y);
}

Kit::Element AddTimer(TimedHudLayer& hud, Sprite icon, std::string_view talk) {
    // The button spans the full height of the top band, so a tap on the title or on the clock hits
    // the same target.
    const Kit::Element group = Kit::Element(hud).PictureButton("groupImageLevelTimer").Size(500, TOP_BAND);
    hud.groupImageLevelTimer = group.At(Kit::Top, 0, -TOP_BAND / 2);
    TitlePlate(group, "plate", icon);
    hud.txtLevelTimer = Title(group, "txtLevelTimer");

    // Centred at -184 and 76 high, the pill reaches from 146 to 222 below the top: under the plate
    // and still inside the band.
    const Kit::Element clock = group.Picture("clock", "kit/pill").Size(270, 76).At(Kit::Top, 14, SECOND_LINE_Y - 4);
    clock.Picture("icons/stopwatch").Size(92).At(Kit::Left, 14, 4);
    hud.txtTimeCountdown = clock.Label("txtTimeCountdown", "", Kit::Outlined).FontSize(56).Fill(62, 0, 16, 0);

    // One line, over the title: below the clock it would hide vehicles while their time runs.
    const Kit::Element talkbox =
        group.Bubble("popupTalkbox", talk, Kit::Bottom).At(Kit::Top, 0, SECOND_LINE_Y + 18).Hidden();
    hud.popupTalkbox = talkbox;
    return talkbox;
}

} // namespace Vorn::Hud
