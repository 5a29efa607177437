#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "meta/challenge/ChallengeLevelCollectionScroller.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

/// The two challenge ladders, a tab each, under a car that drives to the tab in use.
class ScreenChallenge : public ScreenUI {
public:
    static constexpr int TAB_HARD = 0;
    static constexpr int TAB_CRAZY = 1;
    /// How far each tab is from the middle.
    static constexpr float TAB_X = 250;

    Ref<Button> btnBack, btnTabHard, btnTabCrazy;
    Ref<Image> imgNotiHard, imgNotiCrazy;
    Ref<Image> imgProgress;
    Ref<Text> txtProgress, txtNotEnoughGold;
    Ref<RectTransform> imgCar, imgCarFirstWheel, imgCarSecondWheel;
    Ref<RectTransform> verticalLayout, scrollFullView;
    /// Stands in for the crazy map until that opens.
    Ref<Node> crazyUnlockCondition;
    Ref<LevelCollection::ChallengeLevelCollectionScroller> scrollerHard, scrollerCrazy;
    /// Falls over the header while the car drives to the crazy tab.
    Ref<CanvasGroup> night;

    std::string TweenCarShakeID() const { return "TweenCarShake" + GetNode().Name(); }
    std::string TweenCarMoveID() const { return "TweenCarMove" + GetNode().Name(); }
    std::string TweenNotEnoughGoldID() const { return "TweenNotEnoughGold" + GetNode().Name(); }

    /// The lowest level that is bought and not yet won, or else `curLevel`.
    static int GetMinUnlockedNotCompleted(int curLevel, const std::vector<int>& unlocked,
                                          const std::vector<int>& completed);

    void Show() override;
    void RefreshUI(int tab);
    using ScreenUI::RefreshUI;
    void InitScroller();
    void GetScrollViewFullSize();
    void CrazyUnlockCondition();
    void SetBtnTabState();
    void DisplayNotiBtnTab();
    void NotEnoughGoldDisplay(bool isAbleToUnlock);

    void TweenCarShake();
    void SetCarTween();
    void TweenCarMove(float endValue, float angle);

    void BtnSwitchTabFunction();
    void BackBtnFunction();

protected:
    void Start() override;
    void OnDisable() override;

private:
    int m_CurrentTab = TAB_HARD;
    Tween m_CarMove;
};

} // namespace Vorn
