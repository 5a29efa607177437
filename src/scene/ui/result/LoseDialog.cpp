/*
 * Builds the skeleton of a loss dialog and the pieces its layouts are put together from. The
 * constructor places the picture and the text; the other methods then add retries, wells and
 * offers to the panel or its footer. Methods that take a component write the new elements straight
 * into its fields, while the static makers just return what they made. AddContinue is the largest
 * piece and brings in AddGemOffer for its gem column.
 */
#include "scene/ui/result/LoseDialog.h"

#include "engine/animation/Animator.h"
#include "meta/ladder/UITextDailyAdsLeft.h"
#include "scene/ui/result/ResultPieces.h"
#include "ui/result/CarImageTween.h"
#include "ui/result/LossPicture.h"
#include "ui/result/lose/CachedText.h"
#include "ui/result/lose/ContinuePanel.h"
#include "ui/result/lose/UIShopGemLose.h"

#include <fmt/format.h>

namespace Vorn {

using namespace ResultPieces;

namespace {

/// Kept free at the top, for the home button and the counter.
constexpr float CORNER_ROOM = 150;

Kit::Element Well(Kit::Element column) {
    return column.Inset("gain", 680).Padding(30, 14, 30, 14).Row(22);
}

void AddRollingCar(Kit::Element row) {
    const Kit::Element car = row.Group("rollingCar").Size(200, 130);
    CarImageTween& tween = car.Add<CarImageTween>();
    tween.rectCar = car.Picture("rectCar", "cars/body_blue").Width(200).At(0, 4);
    for (const float x : {-50.0f, 50.0f})
        tween.imgWheels.push_back(car.Picture("cars/wheel").Size(46).At(x, -28));
}

} // namespace

LoseDialog::LoseDialog(Element host, std::string_view title) : Dialog(host, title), m_Host(host) {
    // Leaves free strips for the corner controls and the banner, so that the panel does not run
    // under them.
    host.Part("safeArea").Fill(0, CORNER_ROOM, 0, Kit::BANNER_ROOM);
    LossPicture& loss = Add<LossPicture>();
    loss.imgLoss = Picture("imgLoss", "lose/car_crash");
    loss.txtLoss = Label("txtLoss", "").FontSize(52);
    host.Add<Animator>("lose_dialog");
}

Kit::Element LoseDialog::Retry(Name name) const {
    return footer.Button(name, "Retry", Kit::Orange).Icon("icons/retry").Size(460, 136);
}

// Callers set both their column field and their button field from the returned column, so it
// should go on holding a single button.
Kit::Element LoseDialog::OnlyRetry(Name group, Name name) const {
    const Element column = Column().Named(group).Hidden();
    WideButton(column, name, "Retry").Icon("icons/retry");
    return column;
}

Kit::Element LoseDialog::Gain(Element column, Name name, Sprite icon, std::string_view amount) {
    return Well(column).Amount(name, icon, amount);
}

// Returns the label and not the row: 5 moves read "+5 moves" beside the car.
Kit::Element LoseDialog::MovesGain(Element column, int moves) {
    const Element row = Well(column);
    AddRollingCar(row);
    return row.Label("txtMoves", fmt::format("+{} moves", moves), Kit::Heading);
}

Kit::Element LoseDialog::GemButton(Element column, Name name, std::string_view caption, int price) {
    const Element button = WideButton(column, name, caption);
    button.Price("txtPrice", "icons/gem", std::to_string(price));
    return Kit::Disableable(button);
}

Kit::Element LoseDialog::AddGemOffer(GemOffer& offer, Element column) const {
    const Element gemButton = GemButton(column, "btnContinueGem", CachedText::TEXT_CONTINUE, GemOffer::PRICE);
    offer.btnContinueGem = gemButton;
    offer.btnContinueAds = WideButton(column, "btnContinueAds", "Free", Kit::Blue).Ad();

    const Element purse = column.Row(50);
    offer.btnEnergyBar = Kit::CurrencyButton(purse, "btnEnergyBar", Kit::Currency::Gem);
    const Element timesLeft = purse.Pill("imgTimesLeft", "", 42).Hidden();
    timesLeft.Add<UITextDailyAdsLeft>().txtTimesLeft = timesLeft;
    offer.imgTimesLeft = timesLeft;

    // Made on the host and not in the column, so hiding the column does not take the panel with
    // it.
    const Element buyGems = Kit::BuyGemPanel(m_Host);
    offer.buyGemPopUp = buyGems;
    offer.darkBG = buyGems.Part("blackPanel");
    return gemButton;
}

Kit::Element LoseDialog::AddContinue(ContinuePanel& panel) const {
    panel.txtBannerLose = ribbon;
    panel.txtDontHitPedestrian = Label("txtDontHitPedestrian", "Don't hit the pedestrians!").FontSize(52).Hidden();

    const Element controls = Column().Named("objCanContinue");
    // The plain button and the gem column share these controls, so hiding the controls hides both.
    // The gem column starts hidden, which leaves the plain ad button as the first offer.
    const Element plain = WideButton(controls, "btnContinue", CachedText::TEXT_CONTINUE).Ad();
    panel.btnContinue = plain;
    panel.txtBtnContinue = plain;

    const Element gemColumn = controls.Column().Named("shopGemLose").Hidden();
    UIShopGemLose& gemOffer = gemColumn.Add<UIShopGemLose>();
    // The offer's banner text is the caption of the gem button itself, not a label of its own.
    gemOffer.txtContinueGemBanner = AddGemOffer(gemOffer, gemColumn).Part("caption");
    panel.shopGemLose = gemOffer;

    panel.btnRetry = Retry();
    return controls;
}

} // namespace Vorn
