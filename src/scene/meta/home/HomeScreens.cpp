/*
 * Builds the plain home, the gem screen, the challenge intro and the save-lost popup, and
 * registers them with the other screens and popups of the home. Each builder receives its screen
 * or popup object, hangs elements under it and stores in the object's fields the ones that it has
 * to reach later. AddHomeScreens passes these builders, and those from the neighbouring layouts,
 * to AddScreen or AddPopup with the matching parent node.
 */
#include "scene/meta/home/HomeScreens.h"

#include "meta/giftbox/PopUpHomeGiftBox.h"
#include "meta/home/PopUpHomeChallenge.h"
#include "meta/home/PopUpSaveLost.h"
#include "meta/home/ScreenHome.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/home/ScreenShopGem.h"
#include "meta/ladder/PopUpWatchAdsDaily.h"
#include "meta/settings/PopUpHomeSettings.h"
#include "meta/settings/PopUpRating.h"
#include "meta/ticket/PopUpHomeTicket.h"
#include "scene/kit/Popup.h"
#include "scene/kit/Widgets.h"
#include "scene/meta/home/GiftBoxLayout.h"
#include "scene/meta/home/HomeLayout.h"
#include "scene/meta/home/LadderLayout.h"
#include "scene/meta/home/SettingsLayout.h"
#include "scene/meta/home/TicketLayout.h"
#include "scene/meta/shop/FreeGemsLayout.h"
#include "scene/ui/ScreenPlacement.h"

namespace Vorn {

namespace {

void BuildPlainHome(ScreenHome& screen) {
    const Kit::Element root(screen);
    root.Picture("home/backdrop").Blocking();
    root.Picture("brand/emblem").At(0, 600).Sway(2, 4);
    root.Label("title", "Zoomjam", Kit::Grand).FontSize(170).At(0, 270);
    root.Picture("cars/side_coral").Scale(1.3f).At(-220, -330);
    root.Picture("cars/side_sun").Scale(1.3f).At(250, -330);

    // With its pivot at the bottom centre, the row stands 50 above the bottom of the safe area and
    // grows upwards.
    const auto modes = root.Safe().Row(30).Pivot(0.5f, 0).At(Kit::Bottom, 0, 50);
    const auto normal = modes.Button("btnPlayNormalMode", "Level").Size(490, 190).Icon("icons/play");
    // The same button fills two fields, once as the button and once as its text, so setting
    // txtNormalLevel replaces the caption "Level". The escape button works the same way.
    screen.btnPlayNormalMode = normal.Sound(Kit::Click::Play);
    screen.txtNormalLevel = normal;
    const auto escape = modes.Button("btnPlayEscapeMode", "Escape", Kit::Orange).Size(490, 190).Icon("icons/escape");
    screen.btnPlayEscapeMode = escape.Sound(Kit::Click::Play);
    screen.txtEscapeLevel = escape;
}

void BuildGemScreen(ScreenShopGem& screen) {
    const Kit::Element root(screen);
    root.Plain("backdrop", Color::Hex(0x4b3a9e)).Blocking();
    root.Stretched("light", "kit/fade").Paint(Kit::VIOLET);
    root.Rays(3000, Color::WHITE.WithAlpha(0.25f)).At(0, 350);
    // Each entry is a place and a size. The size also gives the second Sway argument: a gem of 120
    // gets 120 / 40 = 3, one of 80 gets 2.
    const std::pair<Vec2, float> gems[] = {{{-410, 560}, 120}, {{400, 470}, 150},   {{-380, 260}, 90},
                                           {{300, 720}, 80},   {{-250, -690}, 110}, {{330, -660}, 90}};
    for (const auto& [place, size] : gems)
        root.Picture("icons/gem").Size(size).At(place.x, place.y).Sway(12, size / 40);
    const auto safe = root.Safe();
    screen.btnBack = safe.IconButton("btnBack", "icons/back").Size(124).At(Kit::TopLeft, 96, -92);
    // Created before the panel because AddFreeGems needs it as its second argument.
    const auto counter = Kit::CurrencyCounter(safe, "txtCurrentGem", Kit::Currency::Gem).At(Kit::TopRight, -180, -92);

    const auto column = safe.Column(10).At(0, -40);
    column.Showcase("gems", "rewards/gems_large").Size(480, 420);
    column.Ribbon("ribbon", "Gems", Kit::Violet);
    const auto panel = column.Panel("panel", 900);
    panel.Paragraph("txtBody", "Gems buy helpers, lives and second chances.");
    AddFreeGems(panel, counter);
}

void BuildChallengeIntro(PopUpHomeChallenge& popup) {
    auto panel = Kit::Popup(popup, "Challenge mode!");
    panel.mainPanel.At(0, 0);
    // The backdrop itself is the button that closes this popup, since there is no close button
    // here.
    popup.btnDarkBG = panel.backdrop.Named("btnDarkBG").Clickable();
    // A tap on the panel closes it too.
    panel.Get<Image>().raycastTarget = false;

    const auto scene = panel.Picture("challenge/intro").Clip();
    // The wheels are children of the car, so they go wherever imgCar is moved, while their own
    // references let them be turned separately. They sit 105 to either side of its centre.
    const auto car = scene.Picture("imgCar", "cars/body_coral").Scale(0.7f);
    popup.imgCar = car;
    popup.imgCarFirstWheel = car.Picture("imgCarFirstWheel", "cars/wheel").At(-105, -66);
    popup.imgCarSecondWheel = car.Picture("imgCarSecondWheel", "cars/wheel").At(105, -66);
    panel.Paragraph("txtBody", "The toughest jams in town are open. Can you clear them all?");
    panel.footer.Label("txtContinue", "Tap to continue", Kit::Outlined).Pulse();
}

void BuildSaveLostPopup(PopUpSaveLost& popup) {
    auto panel = Kit::Popup(popup, "A fresh start", Kit::Blue);
    panel.Picture("popups/save_lost");
    // The paragraph starts with the message for a default argument. The reference in txtBody lets
    // the text be replaced afterwards.
    popup.txtBody = panel.Paragraph("txtBody", PopUpSaveLost::Message({}));
    popup.okButton = panel.Button("okButton", "OK").Icon("icons/check");
}

} // namespace

void AddHomeScreens(Node& screens, Node& popups) {
    // Only the builder is passed: its parameter type is what says which screen or popup it fills.
    AddScreen(screens, BuildHomeSaga);
    AddScreen(screens, BuildPlainHome);
    AddScreen(screens, BuildGemScreen);
    AddPopup(popups, BuildChallengeIntro);
    AddPopup(popups, BuildHomeSettings);
    AddPopup(popups, BuildRatingPopup);
    AddPopup(popups, BuildSaveLostPopup);
    AddPopup(popups, BuildTicketPopup);
    AddPopup(popups, BuildGiftBoxPopup);
    AddPopup(popups, BuildAdLadder);
}

} // namespace Vorn
