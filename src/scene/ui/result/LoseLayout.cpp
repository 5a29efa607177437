/*
 * Fills the screen of a lost level with one layer for each kind of level. BuildLevelLoseScreen
 * adds the layers and records them in a LevelLoseLayerVersion, which the screen keeps. A layer's
 * builder puts a LoseDialog on the layer's component, adds the offers and stores each element that
 * the component needs in its fields. Where a layer has several alternatives, they are built side
 * by side and the later ones start hidden. The normal layer goes one step deeper, with a nested
 * layer for each cause of the loss.
 */
#include "scene/ui/ScreenPlacement.h"
#include "scene/ui/result/LoseDialog.h"
#include "scene/ui/result/ResultPieces.h"
#include "scene/ui/result/ResultScreensLayout.h"
#include "ui/result/lose/CachedText.h"
#include "ui/result/lose/ChallengeLevelLose.h"
#include "ui/result/lose/DailyChallengeLevelLose.h"
#include "ui/result/lose/LivesCollisionLevelLose.h"
#include "ui/result/lose/LoseTypeCarCrash.h"
#include "ui/result/lose/LoseTypeTrainCrash.h"
#include "ui/result/lose/MoveOffers.h"
#include "ui/result/lose/NormalLevelLose.h"
#include "ui/result/lose/RescueLevelLose.h"
#include "ui/result/lose/UnpuzzleLevelLose.h"

#include <fmt/format.h>

namespace Vorn {

using namespace ResultPieces;
using CachedText::TEXT_CONTINUE;
using CachedText::TEXT_WASTED;

namespace {

/// Deepens the shade behind a time-up.
Kit::Element DarkBackground(Kit::Element layer) {
    // ToBack puts the shade behind the dialog, which is already on the layer when the callers ask
    // for this.
    return layer.Plain("darkBG", Kit::SHADE.WithAlpha(0.5f)).ToBack().Hidden();
}

// There is one offer and no alternative to switch to, so the pieces go straight into the panel and
// not into a named column.
void BuildOutOfMoves(LoseTypeOOM& offer) {
    const LoseDialog panel(offer, "OUT OF MOVES!");
    panel.MovesGain(panel, LosePanel::EXTRA_MOVES);
    offer.btnAddMoves = WideButton(panel, "btnAddMoves", "Add moves").Ad();
    offer.btnRetry = panel.Retry();
}

void BuildObstacleHit(LoseTypeDHO& offer) {
    const LoseDialog panel(offer, TEXT_WASTED);
    offer.btnRevive = WideButton(panel, "btnRevive", CachedText::TEXT_REVIVE).Ad();
    offer.btnNoThanks = panel.footer.Link("btnNoThanks", "No thanks");
}

// Two columns stand in for each other: the continue controls, and a hidden one with just a retry.
// The quiet retry that AddContinue puts in the footer belongs to neither, so it has to be switched
// separately.
void BuildCarCrash(LoseTypeCarCrash& offer) {
    const LoseDialog panel(offer, TEXT_WASTED);
    offer.objCanContinue = panel.AddContinue(offer);
    const Kit::Element onlyRetry = panel.OnlyRetry("objOnlyRetry", "btnCarCrashOnlyRetry");
    offer.objOnlyRetry = onlyRetry;
    offer.btnCarCrashOnlyRetry = onlyRetry;
    offer.objLivesToPlay = panel.footer.Pill("objLivesToPlay", "A retry costs 1 <sprite=icons/heart>", 38).Hidden();
}

// The ad column is shown first and the gem column starts hidden. Each has its own well, whose
// amount is empty until the component writes the bonus time. The offer is itself the GemOffer
// here, whereas AddContinue puts a separate component on its gem column.
void BuildTrainCrash(LoseTypeTrainCrash& offer) {
    const LoseDialog panel(offer, TEXT_WASTED);
    const Kit::Element forAd = panel.Column().Named("objContinueAds");
    offer.objContinueAds = forAd;
    offer.txtBonusTimeAds = panel.Gain(forAd, "txtBonusTimeAds", "icons/stopwatch", "");
    offer.btnContinue = WideButton(forAd, "btnContinue", TEXT_CONTINUE).Ad();

    const Kit::Element forGems = panel.Column().Named("objContinueGem").Hidden();
    offer.objContinueGem = forGems;
    offer.txtBonusTimeGem = panel.Gain(forGems, "txtBonusTimeGem", "icons/stopwatch", "");
    panel.AddGemOffer(offer, forGems);
    offer.btnRetry = panel.Retry();
}

// The home button belongs to this layer and not to the nested ones, so one button serves all four
// causes.
void BuildNormalLose(NormalLevelLose& layer) {
    Node& node = layer.GetNode();
    layer.objOutOfMoves = AddLayer(node, BuildOutOfMoves).GetNode();
    layer.objDontHitObstacle = AddLayer(node, BuildObstacleHit).GetNode();
    layer.objCarCrash = AddLayer(node, BuildCarCrash);
    layer.objTrainCrash = AddLayer(node, BuildTrainCrash);
    // For a loss that has no panel of its own.
    layer.objCarCrash->SetActive(true);
    layer.btnHome = HomeButton(layer);
}

void AddOfferTimer(ChallengeLevelLose& layer, Kit::Element button) {
    // Draws the time limit as a ring from three stacked discs. The bright one is inset by 7 and
    // the dark one over it by 22, which leaves a rim 15 wide. The radial fill eats away that rim,
    // and the number stands in the dark middle. The order matters: an earlier dark disc would be
    // covered by the bright one.
    const Kit::Element timer =
        button.Picture("imgTimer", "kit/circle").Paint(Kit::INK).Size(128).At(Kit::Right, -84, 8);
    layer.imgTimer = timer;
    layer.imgCircleTimeLimit = timer.Picture("imgCircleTimeLimit", "kit/circle").Paint(Kit::SUN).Fill(7);
    layer.imgCircleTimeLimit->SetFillMethod(FillMethod::Radial);
    timer.Picture("kit/circle").Paint(Kit::INK).Fill(22);
    layer.txtTimeLimit = timer.Label("txtTimeLimit", "", Kit::Outlined).FontSize(58);
}

void BuildChallengeLose(ChallengeLevelLose& layer) {
    const LoseDialog panel(layer, TEXT_WASTED);
    const Kit::Element controls = panel.AddContinue(layer);
    // ToBack moves the bonus ahead of the buttons that AddContinue has already put into this
    // column.
    const Kit::Element bonus = controls.Column().Named("objTimeBonus").ToBack().Hidden();
    panel.Gain(bonus, "txtTimeBonus", "icons/stopwatch", fmt::format("+{}s", ChallengeLevelLose::BONUS_SECONDS));
    layer.objTimeBonus = bonus;

    const Kit::Element addTime = WideButton(controls, "btnAddTime", TEXT_CONTINUE).Ad().Hidden();
    layer.btnAddTime = addTime;
    layer.txtAddTime = addTime;
    AddOfferTimer(layer, addTime);
    layer.darkBG = DarkBackground(layer);
}

void BuildDailyLose(DailyChallengeLevelLose& layer) {
    // The LoseDialog is needed only while building. The elements it made stay on the layer after
    // this temporary is gone.
    LoseDialog(layer, TEXT_WASTED).AddContinue(layer);
    layer.darkBG = DarkBackground(layer);
}

void BuildRescueLose(RescueLevelLose& layer) {
    const LoseDialog panel(layer, TEXT_WASTED);
    layer.objCanContinue = panel.AddContinue(layer);
    const Kit::Element onlyRetry = panel.OnlyRetry("objOnlyRetry", "btnOnlyRetry");
    layer.objOnlyRetry = onlyRetry;
    layer.btnOnlyRetry = onlyRetry;
}

void BuildEscapeLose(UnpuzzleLevelLose& layer) {
    const LoseDialog panel(layer, "You Lose!");
    // The ribbon is handed over as a text, so the title given above is just what it says at first.
    layer.txtLoseType = panel.ribbon;
    const Kit::Element moves = panel.Column().Named("objOutOfMoves");
    layer.objOutOfMoves = moves;
    panel.MovesGain(moves, UnpuzzleLevelLose::EXTRA_ESCAPE_MOVES);
    layer.btnAddMoves = WideButton(moves, "btnAddMoves", "Add moves").Ad();

    // Being stuck has a retry as its only way on, so this column takes the place of the one that
    // offers moves.
    const Kit::Element stuck = panel.OnlyRetry("objStuck", "btnRetryStuck");
    layer.objStuck = stuck;
    layer.btnRetryStuck = stuck;
    layer.btnRetry = panel.Retry();
    layer.btnHome = HomeButton(layer);
}

void BuildLivesLose(LivesCollisionLevelLose& layer) {
    // The two spaces at the end set the hearts apart from what follows: a count of 2 with "Free"
    // gives "+2", the heart, a gap and "Free".
    const auto lives = [](int count) { return fmt::format("+{} <sprite=icons/heart>  ", count); };
    const LoseDialog panel(layer, TEXT_WASTED);
    layer.txtLevel = panel.Pill("txtLevel", "").ToBack();

    const Kit::Element first = panel.Column().Named("firstLoseObj");
    layer.firstLoseObj = first;
    layer.btnContinueGem = panel.GemButton(first, "btnContinueGem", lives(layer.LIVES_FOR_GEMS), layer.FIRST_PRICE);
    layer.btnContinueAds = WideButton(first, "btnContinueAds", lives(layer.LIVES_FOR_AD) + "Free", Kit::Blue).Ad();

    // The second offer differs from the first in its price and in having no ad button.
    const Kit::Element later = panel.Column().Named("secondLoseObj").Hidden();
    layer.secondLoseObj = later;
    layer.btnContinueGem2 = panel.GemButton(later, "btnContinueGem2", lives(layer.LIVES_FOR_GEMS), layer.LATER_PRICE);

    layer.btnRetry = panel.Retry();
    CornerCounter(layer, "txtCurrentGem", Kit::Currency::Gem);
}

} // namespace

// The set is a component on the screen's own node, and the layers are children of that node.
void BuildLevelLoseScreen(ScreenLevelLose& screen) {
    FadeIn(screen);
    Node& node = screen.GetNode();
    LevelLoseLayerVersion& set = node.Add<LevelLoseLayerVersion>();
    screen.levelLoseLayerVersion = set;
    set.normalLevelLose = AddLayer(node, BuildNormalLose);
    set.unpuzzleLevelLose = AddLayer(node, BuildEscapeLose);
    set.challengeLevelLose = AddLayer(node, BuildChallengeLose);
    set.dailyChallengeLevelLose = AddLayer(node, BuildDailyLose);
    set.rescueLevelLose = AddLayer(node, BuildRescueLose);
    set.livesCollisionLevelLose = AddLayer(node, BuildLivesLose);
}

} // namespace Vorn
