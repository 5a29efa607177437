/*
 * Builds the two prize dialogs of the race, one for the halfway checkpoint and one for the finish.
 * Each lives on a host that starts hidden and carries the prize component, the dialog and an
 * animator. PrizeDialog and AddStandings hold what the two have in common, and the rest of each
 * function fills the dialog's stage and buttons. Switching on the host is what sets a dialog
 * going.
 */
#include "scene/meta/race/RacePrizesLayout.h"

#include "engine/animation/Animator.h"
#include "meta/race/FinishWinStreakPrize.h"
#include "meta/race/HalfwayWinStreakPrize.h"
#include "scene/kit/Dialog.h"
#include "scene/meta/race/RacePieces.h"

namespace Vorn {

namespace {

/// A dialog that pops up whenever its host is switched on, and then opens what is on its stage.
Kit::Dialog PrizeDialog(Kit::Element host, std::string_view title, Kit::Tone tone) {
    const Kit::Dialog panel(host, title, tone);
    // Sent to the back because the rays are added after the panel's own content and would
    // otherwise cover it.
    panel.mainPanel.Rays(1900).ToBack();
    // Both dialogs play the same "race_prize" animation, and both have a "stage" with a "box" on
    // it. Change those names or their nesting in both together.
    host.Add<Animator>("race_prize");
    return panel;
}

// A template, so the two prize classes need no common base, only the fields txtLevelFlag and
// txtCarLeft.
template <class Prize>
void AddStandings(Prize& prize, Kit::Element panel) {
    const RaceStandings standings(panel);
    prize.txtLevelFlag = standings.wins;
    prize.txtCarLeft = standings.racersLeft;
}

Kit::Element Reward(Kit::Element parent, Kit::Element::Name name, Sprite picture, int amount) {
    const auto reward = parent.Picture(name, picture).Size(270).Sway();
    // The amount is a child of the picture, so hiding a reward hides its number as well.
    reward.Label("amount", fmt::format("x{}", amount), Kit::Title).At(190, -70);
    return reward;
}

} // namespace

HalfwayWinStreakPrize& AddHalfwayPrize(Kit::Element screen) {
    const auto host = screen.Group("halfwayWinStreakPrize").Hidden();
    auto& prize = host.Add<HalfwayWinStreakPrize>();
    const auto panel = PrizeDialog(host, "Halfway there!", Kit::Violet);

    const auto reached = panel.Row(16);
    reached.Label("caption", "Checkpoint", Kit::Heading);
    prize.txtLevelPrize = reached.Label("txtLevelPrize", "", Kit::Heading).Paint(Kit::VIOLET);

    const auto stage = panel.Group("stage").Size(760, 580);
    // All three rewards are built at the same spot, in front of one set of rays. Each has its own
    // field, so that they can be shown one at a time.
    const auto reward = stage.Group("reward").Size(270).At(0, 130);
    reward.Rays(620);
    prize.rewardHint = Reward(reward, "rewardHint", "icons/hint", 1);
    prize.rewardHelicopter = Reward(reward, "rewardHelicopter", "icons/helicopter", 1);
    prize.rewardGold = Reward(reward, "rewardGold", "rewards/coins_small", HalfwayWinStreakPrize::GOLD_AMOUNT);
    // Added after the rewards, so the box is drawn over them and they can rise from behind it. The
    // lid is a separate picture above the base, which lets it move alone.
    const auto box = stage.Group("box").Size(380).At(0, -110);
    box.Picture("base", "gifts/race_base").Size(380);
    box.Picture("lid", "gifts/race_lid").Size(380);

    AddStandings(prize, panel);
    prize.btnClaimReward = panel.Button("btnClaimReward", "Claim");
    return prize;
}

FinishWinStreakPrize& AddFinishPrize(Kit::Element screen) {
    const auto host = screen.Group("finishWinStreakPrize").Hidden();
    auto& prize = host.Add<FinishWinStreakPrize>();
    const auto panel = PrizeDialog(host, "You won the race!", Kit::Sun);

    const auto stage = panel.Group("stage").Size(760, 440);
    stage.Group("light").Size(100).Rays(760);
    // rewardGold is the whole chest. Its closed and open pictures have the same width and place,
    // so one can replace the other without a jump.
    const auto chest = stage.Group("box").Size(500, 425);
    prize.rewardGold = chest;
    chest.Picture("chestClosed", "race/treasure_closed").Width(500);
    chest.Picture("chestOpen", "race/treasure").Width(500);

    prize.txtGoldReward = panel.Amount("txtGoldReward", "icons/coin");
    panel.Label("txtShare", "Your share of the treasure", Kit::Body);
    AddStandings(prize, panel);

    // Both buttons share a column so that groupBtn can show or hide them together.
    const auto buttons = panel.Column(20).Named("groupBtn");
    prize.groupBtn = buttons;
    const auto doubled = buttons.Button("btnClaimRewardAds", "Claim").Size(640, 150).Ad();
    // The button's price label doubles as the field for the amount paid after an ad, and it has no
    // value until the prize sets one.
    prize.txtGoldRewardAds = doubled.Price("txtGoldRewardAds", "icons/coin");
    doubled.Shiny();
    prize.btnClaimRewardAds = doubled;
    prize.btnNext = buttons.Button("btnNext", "Next", Kit::Blue).Size(440, 130);
    return prize;
}

} // namespace Vorn
