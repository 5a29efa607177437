/*
 * Fills in the popups of a level: the pause menu, the two helpers and three ways to get lives. All
 * but the pause menu start from Offer, which lays down the title, close button, picture and pitch;
 * the buttons follow in the order of the calls. The controls are stored in the popup's fields, and
 * the prices are read from the popups, not written here.
 */
#include "scene/ui/level/LevelPopupsLayout.h"
#include "meta/ladder/UITextDailyAdsLeft.h"

#include "meta/ladder/UITextDailyAdsLeft.h"
#include "scene/kit/Popup.h"
#include "scene/kit/Widgets.h"
#include "scene/meta/home/SettingsLayout.h"
#include "scene/ui/level/LivesBar.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

// Shared by the wide buttons, so that those stacked in one panel line up.
constexpr float OFFER_WIDTH = 680;

/// A closable popup with its picture and its pitch.
Kit::Dialog Offer(BasePopup& popup, std::string_view title, Kit::Tone tone, Sprite picture, std::string_view pitch) {
    // The callers go on adding to the returned panel, so their buttons come below the pitch.
    const Kit::Dialog panel = Kit::Popup(popup, title, tone);
    popup.btnClose = panel.Close();
    panel.Picture(picture);
    panel.Paragraph("pitch", pitch);
    return panel;
}

/// It can be tapped while it is grey too, to lead the player to more gems.
Kit::Element GemButton(Kit::Element parent, Kit::Element::Name name, std::string_view caption, int price) {
    const Kit::Element button = parent.Button(name, caption, Kit::Go).Size(OFFER_WIDTH, 150);
    // The price becomes text once, while the popup is built; a later change of price does not
    // reach this label by itself.
    button.Price("txtPrice", "icons/gem", std::to_string(price));
    Kit::Disableable(button).Get<UIButtonDisable>().interactableWhileDisable = true;
    return button;
}

Kit::Element FreeButton(Kit::Element parent, Kit::Element::Name name) {
    return parent.Button(name, "Free", Kit::Blue).Ad().Size(OFFER_WIDTH, 150);
}

/// On the panel: anywhere in the top band it would lie over the HUD's title or buttons.
Kit::Element GemCounter(const Kit::Dialog& panel, bool isButton) {
    // Both kit functions are called alike, so only the choice differs. The node is named
    // "btnEnergyBar" even when it is just a counter.
    const auto make = isButton ? Kit::CurrencyButton : Kit::CurrencyCounter;
    return make(panel, "btnEnergyBar", Kit::Currency::Gem);
}

// Builds a button for each of the two prices. Each goes into two fields, one for the button and
// one for the object, so the popup can show the one that applies and hide the other.
void BuildHelperPopup(PopUpHelperGem& popup, const Kit::Dialog& panel) {
    const Kit::Element first = GemButton(panel, "btnUseHelper", "Use", PopUpHelperGem::FIRST_USE_PRICE);
    const Kit::Element later = GemButton(panel, "btnUseHelper2", "Use", PopUpHelperGem::LATER_USE_PRICE);
    popup.btnUseHelper = first;
    popup.firstUseObj = first;
    popup.btnUseHelper2 = later;
    popup.secondUseObj = later;
    popup.btnUseHelperAds = FreeButton(panel, "btnUseHelperAds");
    const Kit::Element timesLeft = panel.footer.Pill("imgTimesLeft", "", 44).Hidden();
    timesLeft.Part("caption").Add<UITextDailyAdsLeft>();
    // Added after the caption, so without ToBack it would be drawn in front of the text.
    timesLeft.Picture("icons/ad").Size(64).ToBack();
    popup.imgTimesLeft = timesLeft;
    popup.btnEnergyBar = GemCounter(panel, true);
    popup.buyGemPopUp = Kit::BuyGemPanel(popup);
}

// `popup.price` must be set before the popup is built, because the button's text is made from it
// here. The buyGemPopUp of these popups is only a line in the footer, not the panel that
// Kit::BuyGemPanel makes.
void AddLifeSale(PopUpLevelLife& popup, const Kit::Dialog& panel) {
    popup.btnBuyLife = GemButton(panel, "btnBuyLife", "Buy", popup.price);
    popup.buyGemPopUp = panel.footer.Pill("buyGemPopUp", "Not enough gems. Get more in the shop!", 38);
}

} // namespace

// Goes to Kit::Popup directly, as it has neither a picture nor a pitch. The lives bar is built
// hidden, above the toggles.
void BuildPausePopup(PopUpInGameSettings& popup) {
    const Kit::Dialog panel = Kit::Popup(popup, "Paused", Kit::Blue);
    popup.btnClose = panel.Close();
    popup.groupLivesToPlay = LivesBar(panel, "groupLivesToPlay").Hidden();
    AddSettingsToggles(panel);
    popup.btnRestart = panel.Button("btnRestart", "Replay", Kit::Go).Icon("icons/retry").Size(OFFER_WIDTH, 150);
    popup.btnHome = panel.Button("btnHome", "Home", Kit::Coral).Icon("icons/home").Size(OFFER_WIDTH, 150);
}

void BuildHelicopterPopup(PopUpHelperGemHelicopter& popup) {
    // Offer runs first, as an argument, so the picture and the pitch are in the panel before the
    // buttons are added.
    BuildHelperPopup(popup, Offer(popup, "Helicopter", Kit::Blue, "popups/helicopter", "Lifts a car out of the jam."));
}

void BuildHintPopup(PopUpHelperGemHint& popup) {
    BuildHelperPopup(popup, Offer(popup, "Hint", Kit::Violet, "popups/hint", "Shows a car that can drive off."));
}

void BuildBoosterLifePopup(PopUpBoosterLife& popup) {
    const Kit::Dialog panel =
        Offer(popup, "Booster Life", Kit::Coral, "popups/booster_life", "Start this level with\none more life.");
    AddLifeSale(popup, panel);
    popup.btnWatchAds = FreeButton(panel, "btnWatchAds");
    // Shows the gems without being a button, unlike the counter in the helper popups.
    GemCounter(panel, false);
}

void BuildExtraLifePopup(PopUpExtraLife& popup) {
    // Offer takes only a view of the text, so this local keeps it alive during the call. With a
    // count of 3 it would read "One more life in each of 3 levels, starting now."
    const std::string pitch =
        fmt::format("One more life in each of\n{} levels, starting now.", PopUpExtraLife::LEVEL_COUNT);
    const Kit::Dialog panel = Offer(popup, "Extra Life", Kit::Coral, "popups/extra_life", pitch);
    AddLifeSale(popup, panel);
    GemCounter(panel, false);
}

void BuildMoreLivesPopup(PopUpMoreLivesToPlay& popup) {
    // The 20 minutes are plain text, so a different refill time has to be changed here as well.
    const Kit::Dialog panel =
        Offer(popup, "More Lives", Kit::Coral, "popups/more_lives", "A life comes back every 20 minutes.");
    LivesBar(panel, "livesBar", false);
    panel.Space(0);
    // Does not use AddLifeSale, since the price is a constant of the class and running out of gems
    // leads to the full panel below.
    popup.btnBuyLife = GemButton(panel, "btnBuyLife", "+1 life", PopUpMoreLivesToPlay::GEM_TO_BUY_LIFE);
    popup.btnWatchAds = FreeButton(panel, "btnWatchAds");
    GemCounter(panel, false);
    popup.buyGemPopUp = Kit::BuyGemPanel(popup);
}

} // namespace Vorn
