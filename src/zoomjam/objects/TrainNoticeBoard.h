#pragma once

#include "core/GameBehaviour.h"
#include "engine/base/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "zoomjam/grid/Cell.h"

namespace Engine {
class Text3D;
}

namespace Vorn {

/// The board beside a railway that counts down to its train: green at first, then red with blinking lamps. It stands
/// still whenever the level's timer does.
class TrainNoticeBoard : public GameBehaviour {
public:
    static constexpr int RED_COUNTDOWN_TIME = 5;

    Zoomjam::Cell gridPos{};
    Ref<Node> model;
    Ref<Node> greenLightLeft;
    Ref<Node> redLightLeft;
    Ref<Node> greenLightRight;
    Ref<Node> redLightRight;
    /// Holds both timers.
    Ref<Node> timer;
    Ref<Node> greenTimer;
    Ref<Node> redTimer;
    Ref<Text3D> txtGreenTimer;
    Ref<Text3D> txtRedTimer;
    Signal<> onCountdownComplete;

    /// `side` is the facing letter of the cell's edge on which it stands. With any other text it stays on the centre
    /// and never pauses.
    void Init(Zoomjam::Cell cell, std::string_view side, bool isHidden);

    /// Starts the countdown anew.
    void SetTweenCountdownText(float countdownTime, bool txtEffect);
    /// Infinite once the countdown is over.
    float RemainingTime() const { return m_RemainingTime; }
    void OnLevelWin();

    /// Stopping the lamps also ends a countdown.
    void ToggleLights(bool start);
    /// True shows red on the left and green on the right.
    void ToggleLightState(bool state);
    void ShowTimer(const Node* shown);

protected:
    void OnDestroy() override;

private:
    void GreenCountdown(float countdownTime);
    void RedCountdown(float countdownTime);
    void CountDown(Text3D& text, float from, float to, Action onComplete);
    void ApplyTextEffects(Text3D& text, Color color);
    void EndCountdown();

    std::string m_TweenID;
    float m_RemainingTime = 0;
};

} // namespace Vorn
