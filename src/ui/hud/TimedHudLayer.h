#pragma once

#include "engine/tween/Tween.h"
#include "ui/hud/HudLayer.h"

namespace Vorn {

/// A HUD with a countdown that loses the level, and a talk box that explains it. The countdown stands still behind
/// popups; hiding the layer stops it and keeps the seconds.
class TimedHudLayer : public HudLayer, public IInGameTimeCountdown {
public:
    Ref<Node> popupTalkbox;
    /// Holds the title and the countdown. A tap plays the talk box again.
    Ref<Button> groupImageLevelTimer;
    Ref<Text> txtLevelTimer;
    Ref<Text> txtTimeCountdown;
    /// The seconds left.
    float timeCountdown = 0;

    void SetTimeCountdown(float countdownTime, bool tweenCondition) override;

protected:
    void Awake() override;
    void OnDisable() override;

    /// Counts down from `timeCountdown`; a countdown that a popup holds stays held.
    void StartCountdown();
    void PlayTalkbox(bool isFromNothing);
    /// Runs after the countdown has lost the level.
    virtual void OnLostToTime() {}

private:
    std::string TweenCountdownID() const { return "TweenCountdownID" + GetNode().Name(); }
    std::string TweenPopUpTutorialTimerID() const { return "TweenPopUpTutorialTimerID" + GetNode().Name(); }
    void Display();
    void Blink();
    void OnTimeUp();

    Tween m_Countdown;
    int m_LastBlinkTime = 0;
};

} // namespace Vorn
