#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/tween/Tween.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

class FinishWinStreakPrize;
class HalfwayWinStreakPrize;
class UICarsWinStreak;
class WinStreakCheckpoint;

/// The race track, from the start at the bottom to the treasure at the top. It shows how the race stands, plays the
/// advance after a win with the prize that may follow, and plays the crash that ends a lost race.
class ScreenWinStreak : public ScreenUI {
public:
    void Show() override;
    /// Ends the race at once, and calls back when the crash has been seen. Show the screen first.
    void AnimCarLose(Action onComplete);

    /// The track is laid out for the race that is running.
    bool isInit = false;
    /// Each asks the next showing for its animation, and is cleared by it.
    bool isShowAnim = false;
    bool isEnterRaceFirstTime = false;

    /// From the top of the road down to the start.
    std::vector<Ref<WinStreakCheckpoint>> checkpoints;
    Ref<ScrollView> scrollRect;
    Ref<Node> roadLine8, roadLine10;
    Ref<Node> topBG;
    Ref<RectTransform> treasureRect;
    Ref<UICarsWinStreak> uiCarsWinStreak;
    Ref<HalfwayWinStreakPrize> halfwayWinStreakPrize;
    Ref<FinishWinStreakPrize> finishWinStreakPrize;
    Ref<Button> btnBack, btnPlay;
    Ref<Text> txtDescriptionTop, txtLevelFlag, txtCarLeft, txtTimeLeft, txtBtnPlay;

protected:
    void Awake() override;
    void OnDisable() override;
    /// A prize is only ever offered once, so closing the game on it must not lose it.
    void OnApplicationQuit() override;

private:
    static float CalculateCheckpointPosition(int index);

    std::string TweenCountdownWinStreak() const;
    void OnInit();
    void OnShow();
    void UpdateUI();
    void UpdateCarsUI();
    void ShowScreenWithAnim();
    void TweenTextCountdown();
    /// Jumps to the first position, and makes the tween to the second.
    Tween Scroll(float from, float to, float seconds);
    void SetActiveButton(bool isActive);
    void SetActiveObject(bool isActive);
    void BtnBackFunction();
    void PlayBtnFunction();
};

} // namespace Vorn
