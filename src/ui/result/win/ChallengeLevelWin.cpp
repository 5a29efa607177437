/*
 * Shows the prize of a won challenge level and pays it when the player presses next. PrizeOf works
 * it out from the profile both times, so the picture and the payment agree only while the mode and
 * its level stay the same in between.
 */
#include "ui/result/win/ChallengeLevelWin.h"

#include "ui/UIGroup.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

struct Prize {
    bool isHelicopter;
    int amount;
};

Prize PrizeOf(PlayerSecret& player) {
    // Level 7 on the crazy ladder gives two helicopters, level 8 on another ladder one hint.
    return {player.LevelOf(player.currentGameMode) % 2 != 0,
            player.currentGameMode == GameMode::ChallengeCrazy ? 2 : 1};
}

} // namespace

void ChallengeLevelWin::Show(bool isShow) {
    SetActive(isShow);
    if (!isShow)
        return;
    const Prize prize = PrizeOf(PlayerData());
    SetActive(imgFirstReward, prize.isHelicopter);
    SetActive(imgSecondReward, !prize.isHelicopter);
    for (Text* text : {txtFirstReward, txtSecondReward})
        text->SetText(fmt::format("x{}", prize.amount));
}

void ChallengeLevelWin::Awake() {
    OnClick(*btnNext, [this] { NextBtnFunction(); });
}

void ChallengeLevelWin::NextBtnFunction() {
    PlayerSecret& player = PlayerData();
    const Prize prize = PrizeOf(player);
    int& stock = prize.isHelicopter ? player.helperHelicopterAmount : player.helperHintAmount;
    // The credit is made before the interstitial, so it does not hang on how the ad ends.
    stock = PlayerSecret::Credited(stock, prize.amount);
    LeaveByInterstitial("next", [] { LeaveFor(UI().GetScreenChallenge()); });
}

} // namespace Vorn
