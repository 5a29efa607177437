/*
 * Switches on the icon that matches a prize's type and writes the amount into that type's text:
 * plain for gold, such as 50, and with an x for the helpers, such as x2. UIRewardSegment applies
 * both steps to its own type and amount.
 */
#include "meta/wheel/RewardDisplay.h"

#include "engine/canvas/Text.h"

namespace Vorn {

void RewardDisplay::ShowIcon(LuckyWheelRewardType type) {
    SetActive(objGold, type == LuckyWheelRewardType::Gold);
    SetActive(objHelicopter, type == LuckyWheelRewardType::Helicopter);
    SetActive(objHint, type == LuckyWheelRewardType::Hint);
}

void RewardDisplay::ShowAmount(LuckyWheelRewardType type, int amount) {
    if (type == LuckyWheelRewardType::Gold)
        txtGold->SetText(std::to_string(amount));
    else
        (type == LuckyWheelRewardType::Hint ? txtHint : txtHelicopter)->SetText(fmt::format("x{}", amount));
}

void UIRewardSegment::Init() {
    ShowRewardType();
    SetRewardAmount();
}

} // namespace Vorn
