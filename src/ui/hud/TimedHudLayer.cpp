/*
 * Runs a level's countdown as a tween that writes the seconds left into timeCountdown, redraws the
 * text and blinks it red at chosen seconds. When the tween completes, the level is lost unless no
 * car is left standing. The countdown and its blinks share one tween id, so killing that id stops
 * both, while the talk box has its own. As the seconds stay in the field, a later StartCountdown
 * goes on from there.
 */
#include "ui/hud/TimedHudLayer.h"

#include "engine/canvas/CanvasTweens.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenLevelLose.h"
#include "ui/widgets/Utilities.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/rules/CarsController.h"

#include <algorithm>

namespace Vorn {

namespace {

constexpr int BLINK_TIME[] = {15, 10, 5, 4, 3, 2, 1, 0};
constexpr float BLINK_HALF = 0.25f;
constexpr Color BLINK_COLOR{1, 0, 0, 1};

constexpr float TALKBOX_POP = 0.2f;
constexpr float TALKBOX_STAY = 2;

} // namespace

void TimedHudLayer::SetTimeCountdown(float countdownTime, bool tweenCondition) {
    timeCountdown = countdownTime;
    if (tweenCondition)
        StartCountdown();
}

void TimedHudLayer::Awake() {
    HudLayer::Awake();
    groupImageLevelTimer->onClick.Add(*this, [this] { PlayTalkbox(false); });
    Utilities::AddObserverCountdown(GetNode(), TweenCountdownID());
}

void TimedHudLayer::OnDisable() {
    Tweens::Kill(TweenCountdownID());
}

void TimedHudLayer::StartCountdown() {
    // Read before the kill below, because only the old tween tells that the countdown is being
    // held.
    const bool isHeld = m_Countdown.IsActive() && !m_Countdown.IsPlaying();
    Display();
    // Display may just have started a blink, which the kill below ends. Forgetting its second lets
    // the first tick blink again.
    m_LastBlinkTime = 0;
    Tweens::Kill(TweenCountdownID());

    const auto tick = [this](float seconds) {
        timeCountdown = seconds;
        Display();
    };
    // The value falls to 0 in as many seconds as it holds, so with linear ease 90 loses one each
    // second.
    m_Countdown = Tweens::Value(*this, timeCountdown, 0, timeCountdown, tick)
                      .SetEase(Ease::Linear)
                      .SetId(TweenCountdownID())
                      .OnComplete([this] { OnTimeUp(); });
    if (isHeld)
        m_Countdown.Pause();
}

void TimedHudLayer::PlayTalkbox(bool isFromNothing) {
    if (isFromNothing)
        popupTalkbox->SetLocalScale(0);
    // The old sequence has to go first, or its last callback would hide the box in the middle of
    // the new run.
    Tweens::Kill(TweenPopUpTutorialTimerID());
    popupTalkbox->SetActive(true);
    Tweens::NewSequence(*this)
        .SetId(TweenPopUpTutorialTimerID())
        .Append(Tweens::Scale(*popupTalkbox, 1, TALKBOX_POP))
        .AppendInterval(TALKBOX_STAY)
        .Append(Tweens::Scale(*popupTalkbox, 0, TALKBOX_POP))
        .AppendCallback([this] { popupTalkbox->SetActive(false); });
}

void TimedHudLayer::Display() {
    const int second = RoundToInt(timeCountdown);
    txtTimeCountdown->SetText(Utilities::GetCachedCountdownTime(second, TimeFormat::MinutesSeconds));
    // Ticks come far more often than seconds change: 10.4 and 9.6 both round to 10, and only the
    // first of them blinks.
    if (second != m_LastBlinkTime && std::ranges::count(BLINK_TIME, second) > 0) {
        m_LastBlinkTime = second;
        Blink();
    }
}

void TimedHudLayer::Blink() {
    Tweens::NewSequence(*txtTimeCountdown)
        .SetId(TweenCountdownID())
        .Append(Tweens::Recolor(*txtTimeCountdown, BLINK_COLOR, BLINK_HALF))
        .Append(Tweens::Recolor(*txtTimeCountdown, Color::WHITE, BLINK_HALF))
        .OnKill([&text = *txtTimeCountdown] { text.SetColor(Color::WHITE); });
}

void TimedHudLayer::OnTimeUp() {
    // The vehicles that are driving off get to finish.
    if (GetZoomjam().carsController->GetNotMovingCarCount() == 0)
        return;
    // The lose layer needs its type before it is shown, so this comes ahead of the event.
    UI().GetScreenLevelLose()->SetGameOverType(LoseType::TimeUp);
    Services().PushEvent(TrackingEvent::ShowScreenLose("timeup", "null"));
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    OnLostToTime();
}

} // namespace Vorn
