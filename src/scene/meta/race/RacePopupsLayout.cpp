/*
 * Builds the popup that offers entry to the race, by an ad or for gems, and the popup that warns
 * before leaving it. The second one contains a small road scene, made by AddProgressAtStake, with
 * the checkpoints and the player's car. Both builders store the buttons and texts in the popup's
 * fields as they create them.
 */
#include "meta/race/PopUpLoseProgressWinStreak.h"
#include "meta/race/PopUpRaceWinStreak.h"
#include "scene/kit/Popup.h"
#include "scene/kit/Widgets.h"
#include "scene/meta/race/RaceLayout.h"
#include "scene/meta/race/RacePieces.h"

namespace Vorn {

namespace {

/// The player's car on its stretch of road, under the checkpoint that it stands to lose.
void AddProgressAtStake(PopUpLoseProgressWinStreak& popup, Kit::Element panel) {
    // Clipping cuts off whatever reaches beyond the frame.
    const auto scene = panel.Picture("scene", "kit/rounded").Size(760, 420).Paint(Color::Hex(0xbfe6ff)).Clip();
    scene.Picture("map/cloud").Width(190).At(-250, 150);
    // The strips are stacked from back to front, each narrower than the last. The kerb covers
    // heights 14 to 146 and the road 26 to 134, which leaves 12 of kerb showing along either side
    // of the road.
    scene.Plain("grass", Kit::GRASS).Band(Kit::Bottom, 170);
    scene.Plain("kerb", Kit::KERB).Band(Kit::Bottom, 132, 14);
    scene.Plain("road", Kit::ROAD).Band(Kit::Bottom, 108, 26);

    // The sign is stored twice, as the element to show or hide and as the text of its number. Of
    // the current sign only the number is kept.
    const auto before = CheckpointSign(scene, "checkpointBefore", "passed", Kit::Go).Scale(0.8f).At(-260, 20);
    popup.checkpointBefore = before;
    popup.txtLevelBefore = before;
    popup.txtLevelCurrent = CheckpointSign(scene, "checkpointCurrent", "current", Kit::Sun).At(0, 100).Pulse();
    popup.imgFinishCheckpointCurrent = scene.Picture("imgFinishCheckpointCurrent", "icons/race").Size(120).At(124, 124);
    scene.Picture("race/treasure_closed").Width(190).At(270, 10);
    popup.imgCar = scene.Picture("imgCar", "models/side_hatchback").At(0, -84).Sway(1.5f, 0.5f);
}

} // namespace

void BuildRaceEntryPopup(PopUpRaceWinStreak& popup) {
    const auto panel = Kit::Popup(popup, "Grand Race", Kit::Go);
    popup.btnClose = panel.Close();
    // The field takes the parent of the main panel, not the panel itself, so whatever is done to
    // popUpWinStreak carries everything under that parent along. The parent is dereferenced
    // unchecked, so Kit::Popup has to have placed the panel under one.
    popup.popUpWinStreak = Kit::Element(*panel.mainPanel.GetNode().Parent());
    // Short enough that the panel stays in sight when the gem offer lifts it.
    panel.Picture("race/poster").Height(330).Shiny();
    // Starts empty, so the popup has to set the description before it is seen.
    popup.txtDescription = panel.Paragraph("txtDescription", "");
    popup.btnWatchAds = panel.Button("btnWatchAds", "Join free").Ad();
    const auto pay = panel.Button("btnUseGem", "Join", Kit::Violet);
    // The price is read from the popup's own constant, which keeps the label in step with it.
    pay.Price("txtCost", "icons/gem", std::to_string(PopUpRaceWinStreak::GEM_TO_RACE));
    popup.btnUseGem = pay;
    // Built last and attached to the popup itself, beside the entry panel and not inside it.
    popup.buyGemPopUp = Kit::BuyGemPanel(popup);
}

void BuildRaceQuitPopup(PopUpLoseProgressWinStreak& popup) {
    const auto panel = Kit::Popup(popup, "Leave the race?");
    popup.btnClose = panel.Close();
    panel.Picture("popups/quit_race").Height(280);
    AddProgressAtStake(popup, panel);
    panel.Paragraph("txtWarning", "You will lose your win streak and drop out of the race!");
    popup.btnQuit = panel.Button("btnQuit", "Quit", Kit::Coral);
}

} // namespace Vorn
