/*
 * Builds the challenge screen and fills the fields of ScreenChallenge with the parts it works on.
 * The view comes first, with a map for each ladder and the notice that Crazy is locked; the header
 * and the tabs follow and are drawn over it. These three share the heights below, which keep them
 * from overlapping, and some backgrounds run on past the safe area so that no gap shows at the
 * screen's edges.
 */
#include "scene/meta/challenge/ChallengeLayout.h"

#include "meta/challenge/ScreenChallenge.h"
#include "scene/kit/Widgets.h"
#include "scene/kit/parts/Controls.h"
#include "scene/meta/challenge/ChallengeMapLayout.h"

namespace Vorn {

namespace {

using namespace LevelCollection;

constexpr float HEADER_HEIGHT = 440;
constexpr float TABS_HEIGHT = 166;
/// More than any notch or banner takes from the screen.
constexpr float BLEED = 400;

// Covers the Crazy map with a ground of its own and a panel that shows the progress towards
// opening it. The bar and its text are left for the screen to fill.
void AddCrazyCondition(ScreenChallenge& screen, Kit::Element view) {
    const auto condition = view.Group("crazyUnlockCondition").Hidden();
    screen.crazyUnlockCondition = condition;
    condition.Tiled("ground", "challenge/ground_crazy").Fill(0, 0, 0, -BLEED);
    condition.Rays(1700, Kit::VIOLET);
    condition.Picture("map/ice/crystals").At(Kit::BottomLeft, 130, 90);
    condition.Picture("map/forest/mushrooms").At(Kit::BottomRight, -130, 70);

    const auto panel = condition.Panel("panel", 820).At(0, 20);
    const auto emblem = panel.Group("emblem").Size(320, 300);
    emblem.Picture("icons/crazy").Size(280).Sway(6, 2.2f);
    emblem.Picture("icons/lock").Size(140).At(130, -90);
    panel.Label("title", "Crazy is locked", Kit::Heading);
    // The number comes from the ladder's own constant, so the text cannot drift from it.
    panel.Paragraph("txtBody", fmt::format("Complete {} hard levels to open it. Every win there pays double!",
                                           ChallengeLadder::HARD_WINS_FOR_CRAZY));
    const auto bar = panel.Progress("imgProgress", Kit::Violet).Size(660, 76);
    screen.imgProgress = bar;
    screen.txtProgress = bar.Label("txtProgress", "", Kit::Outlined);
}

Kit::Element AddSky(Kit::Element header, Kit::Element::Name name, Sprite picture, Color zenith) {
    const auto sky = header.Group(name);
    // Reaches 400 above the header, behind a notch, and stops taps from getting through to what
    // lies beneath.
    sky.Plain("zenith", zenith).Fill(0, -BLEED, 0, 0).Blocking();
    // With the pivot in the middle of its bottom edge, the picture stands on the bottom of the
    // header whatever its height, sunk by 14.
    sky.Picture(picture).Pivot(0.5f, 0).At(Kit::Bottom, 0, -14);
    return sky;
}

void AddHeader(ScreenChallenge& screen, Kit::Element safe) {
    const auto header = safe.Group("header").Band(Kit::Top, HEADER_HEIGHT);
    AddSky(header, "sunset", "challenge/header_hard", Color::Hex(0xf0605a));
    // Night lies over the sunset at alpha 0. Raising that one value fades between the two skies,
    // while the sunset below stays as it is.
    screen.night = AddSky(header, "night", "challenge/header_crazy", Color::Hex(0x1b1b45)).Fadeable();
    screen.night->alpha = 0;

    // Starts above the Hard tab, which is centred on the same -TAB_X.
    const auto car =
        header.Picture("imgCar", "cars/body_blue").Scale(0.62f).At(Kit::Bottom, -ScreenChallenge::TAB_X, 100);
    screen.imgCar = car;
    // The wheels are children of the car, so they travel and shrink with it: 105 to the side
    // becomes about 65 at a scale of 0.62.
    screen.imgCarFirstWheel = car.Picture("imgCarFirstWheel", "cars/wheel").At(-105, -66);
    screen.imgCarSecondWheel = car.Picture("imgCarSecondWheel", "cars/wheel").At(105, -66);

    screen.btnBack = header.IconButton("btnBack", "icons/back").Size(124).At(Kit::TopLeft, 96, -92);
    header.Label("title", "Challenge", Kit::Title).At(Kit::Top, -20, -88);
    Kit::CurrencyCounter(header, "txtCurrentGold", Kit::Currency::Gold).At(Kit::TopRight, -165, -92);
}

/// The selected tab takes no taps, and is underlined where another button would turn grey.
Kit::Element Tab(Kit::Element tabs, Kit::Element::Name name, std::string_view caption, Sprite icon, Kit::Tone tone) {
    const auto tab = tabs.PictureButton(name, fmt::format("kit/button_{}", Kit::NameOf(tone))).Size(460, 132);
    // ControlLook shows its greyFace while the button is not interactable, so disabling the
    // selected tab brings up this line. Having a greyFace also keeps the tab from fading.
    tab.Get<Kit::ControlLook>().greyFace =
        tab.Picture("underline", "kit/rounded_small").Size(400, 16).At(Kit::Bottom, 0, -12).Paint(Kit::SUN).Hidden();
    const auto line = tab.Row(14).At(0, 8);
    line.Picture(icon).Size(92);
    line.Label("caption", caption, Kit::LookOf(tone, 62));
    return tab;
}

void AddTabs(ScreenChallenge& screen, Kit::Element safe) {
    // Moved down by the height of the header, so that it begins where the header ends.
    const auto tabs = safe.Plain("tabs", Kit::INK).Band(Kit::Top, TABS_HEIGHT, -HEADER_HEIGHT).Blocking();
    // A band of 50 at the bottom, moved down by its own height, falls entirely on the view below
    // the tabs.
    tabs.Stretched("shadow", "kit/fade").Band(Kit::Bottom, 50, -50).Paint(Kit::INK.WithAlpha(0.5f));
    const auto hard = Tab(tabs, "btnTabHard", "Hard", "icons/hard", Kit::Coral).At(-ScreenChallenge::TAB_X, 6);
    screen.btnTabHard = hard;
    screen.imgNotiHard = hard.Alert("imgNotiHard");
    const auto crazy = Tab(tabs, "btnTabCrazy", "Crazy", "icons/crazy", Kit::Violet).At(ScreenChallenge::TAB_X, 6);
    screen.btnTabCrazy = crazy;
    screen.imgNotiCrazy = crazy.Alert("imgNotiCrazy");
}

} // namespace

void BuildChallengeScreen(ScreenChallenge& screen) {
    const auto safe = Kit::Element(screen).Safe();
    screen.verticalLayout = safe;
    // Starts 440 + 166 = 606 below the top of the safe area, just under the tabs.
    const auto view = safe.Group("scrollFullView").Fill(0, HEADER_HEIGHT + TABS_HEIGHT, 0, 0);
    screen.scrollFullView = view;
    // Both maps fill the same view and start hidden, so the screen has to switch on the one it
    // wants.
    screen.scrollerHard = AddChallengeMap(view, ChallengeLevelCollectionItemType::Hard);
    screen.scrollerCrazy = AddChallengeMap(view, ChallengeLevelCollectionItemType::Crazy);
    // Has to follow the maps, or the Crazy map would be drawn over the notice.
    AddCrazyCondition(screen, view);
    AddHeader(screen, safe);
    AddTabs(screen, safe);
    // Added last to lie on top; 215 down is still within the header's 440.
    screen.txtNotEnoughGold =
        safe.Label("txtNotEnoughGold", "Not enough gold!", Kit::Title).At(Kit::Top, 0, -215).Hidden();
}

} // namespace Vorn
