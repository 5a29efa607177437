#pragma once

#include "meta/wheel/RewardDisplay.h"
#include "ui/screen/ScreenUI.h"

namespace Engine {
class Image;
}

namespace Vorn {

class ScreenLuckyWheelReward;
class UIButtonDisable;

/// Turns a ticket or an ad into a prize. The prize is drawn first, and the wheel then turns to it: every third spin
/// gives a helper, every twelfth two, and the rest gold.
class ScreenLuckyWheel : public ScreenUI {
public:
    static constexpr int NUMBER_OF_ROUNDS = 4;
    /// How far the first segment stands from the pointer on an unturned wheel, in degrees.
    static constexpr float BASE_OFFSET_ANGLE = 23.5f;
    static constexpr float MAX_OFFSET_ANGLE = 10;

    struct ScrollingImageBackground {
        Ref<Image> img;
        /// Widths of the picture a second.
        float speed;
    };

    /// Counter-clockwise.
    std::vector<Ref<UIRewardSegment>> segments;
    Ref<RectTransform> imgSpinBoard;
    std::vector<Ref<Node>> lightOnImages;
    std::vector<Ref<RectTransform>> lightOffImages;
    Ref<UIButtonDisable> btnBack, btnSpinTicket, btnSpinAds;
    Ref<RectTransform> imgCar, imgCarFirstWheel, imgCarSecondWheel;
    std::vector<ScrollingImageBackground> scrollingImageBackgrounds;
    Ref<ScreenLuckyWheelReward> screenLuckyWheelReward;
    std::vector<int> m_GoldSegments{0, 2, 4, 6};
    std::vector<int> m_GoldProbabilities{30, 20, 40, 10};

    void Show() override;
    /// Makes the wheel ready for a spin.
    void OnShowScreen();

    /// These place the segments and the bulbs round the wheel.
    void DistributeSegment();
    void DistributeLight();

private:
    std::string TweenCarMoveID() const { return "TweenCarMove" + GetNode().Name(); }
    std::string TweenLightBulbID() const { return "TweenLightBulb" + GetNode().Name(); }
    std::string TweenWheelRotationID() const { return "TweenIdleRotation" + GetNode().Name(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void BackBtnFunction();
    void SpinTicketBtnFunction();
    void SpinAdsBtnFunction();

    void SpinWheel();
    int GetRandomHelperSegment(int amount) const;
    int GetRandomGoldSegment() const;
    void SpinWheelToSegment(int segmentIndex, Action onComplete);
    void OnSpinComplete(int segmentIndex);

    void SetWheelIdleRotation();
    void SetLightBulbTween();
    void SetCarTween();

    int m_SegmentIndex = 0;
};

} // namespace Vorn
