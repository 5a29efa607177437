#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/NamedEnum.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Vorn {

NAMED_ENUM(LuckyWheelRewardType, Gold, Helicopter, Hint);

/// Shows one of the wheel's prizes: the icon of its type, and its amount.
class RewardDisplay : public GameBehaviour {
public:
    Ref<Node> objGold, objHelicopter, objHint;
    Ref<Text> txtGold, txtHelicopter, txtHint;

protected:
    void ShowIcon(LuckyWheelRewardType type);
    void ShowAmount(LuckyWheelRewardType type, int amount);
};

/// The prize on one segment of the wheel.
class UIRewardSegment : public RewardDisplay {
public:
    LuckyWheelRewardType rewardType = LuckyWheelRewardType::Gold;
    int rewardAmount = 0;
    Ref<RectTransform> rectTransform;

    void Init();
    void ShowRewardType() { ShowIcon(rewardType); }
    void SetRewardAmount() { ShowAmount(rewardType, rewardAmount); }

private:
    void Awake() override { Init(); }
};

} // namespace Vorn
