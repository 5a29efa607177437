/*
 * Shows a countdown as a chain of tweens: green down to the red limit, then red down to zero, then
 * the signal to whoever listens. Numbers, flash and blinking lamps all run under one tween id, so
 * a single kill stops them together. Init has to run before any countdown because it builds that
 * id.
 */
#include "zoomjam/objects/TrainNoticeBoard.h"

#include "engine/tween/Tweens.h"
#include "ui/widgets/Utilities.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/BoardText.h"

#include <fmt/format.h>
#include <map>

namespace Vorn {
namespace {

constexpr Vec3 TIMER_LIFT{0, 0, -0.2f};
constexpr float BLINK_SECONDS = 0.5f;
constexpr float FLASH_SECONDS = 0.3f;
constexpr float FLASH_SCALE = 1.5f;

const std::map<std::string_view, Vec3> directionOffsets{
    {"U", {0, 0.5f, 0}}, {"D", {0, -0.5f, 0}}, {"L", {-0.5f, 0, 0}}, {"R", {0.5f, 0, 0}}};

} // namespace

void TrainNoticeBoard::Init(Zoomjam::Cell cell, std::string_view side, bool isHidden) {
    Node& node = GetNode();
    node.SetName(fmt::format("NoticeBoard_{}_{}", cell.x, cell.y));
    // The instance id keeps boards with the same name from sharing tweens.
    m_TweenID = node.Name() + std::to_string(node.InstanceId());
    gridPos = cell;
    node.SetPosition(GetZoomjamLevel().GetWorldPosFromGridPos(cell));
    if (isHidden)
        model->SetActive(false);
    if (!directionOffsets.contains(side))
        return;
    const Vec3 offset = directionOffsets.at(side);
    // Side "U" raises the board by 0.5 from the cell's centre and puts the timer at (0, 0.5, -0.2)
    // within its parent.
    node.SetLocalPosition(node.LocalPosition() + offset);
    timer->SetLocalPosition(offset + TIMER_LIFT);
    Utilities::AddObserverCountdown(node, m_TweenID);
}

void TrainNoticeBoard::OnDestroy() {
    Utilities::RemoveObserverCountdown(GetNode());
}

void TrainNoticeBoard::SetTweenCountdownText(float countdownTime, bool txtEffect) {
    // Kills the countdown still running, or two tweens would write the time at once.
    ToggleLights(false);
    timer->SetActive(true);
    // From 3 seconds a green phase would have to count up to 5, so short countdowns go straight to
    // red.
    if (countdownTime <= RED_COUNTDOWN_TIME)
        return RedCountdown(countdownTime);
    if (txtEffect)
        ApplyTextEffects(*txtGreenTimer, Color{0, 1, 0, 1});
    GreenCountdown(countdownTime);
}

void TrainNoticeBoard::GreenCountdown(float countdownTime) {
    ShowTimer(greenTimer);
    // A countdown of 12 seconds spends 7 in green and hands over at 5.
    CountDown(*txtGreenTimer, countdownTime, RED_COUNTDOWN_TIME, [this] { RedCountdown(RED_COUNTDOWN_TIME); });
}

void TrainNoticeBoard::RedCountdown(float countdownTime) {
    ShowTimer(redTimer);
    // Starting the lamps kills nothing, so they can share the id with the countdown. They go on
    // blinking after zero until someone calls ToggleLights(false).
    ToggleLights(true);
    CountDown(*txtRedTimer, std::max(0.0f, countdownTime), 0, [this] {
        // The board is closed before the signal, so listeners already find the remaining time
        // infinite.
        EndCountdown();
        onCountdownComplete();
    });
}

void TrainNoticeBoard::CountDown(Text3D& text, float from, float to, Action onComplete) {
    const auto show = [this, &text](float seconds) {
        m_RemainingTime = seconds;
        Zoomjam::UpdateCountdownText(text, seconds);
    };
    // Shows the first value at once instead of waiting for the tween's first step. The tween lasts
    // `from - to` seconds, so the number falls by one each second.
    show(from);
    Tweens::Value(*this, from, to, from - to, show)
        .SetEase(Ease::Linear)
        .SetId(m_TweenID)
        .OnComplete(std::move(onComplete));
}

void TrainNoticeBoard::EndCountdown() {
    m_RemainingTime = INFINITY;
    timer->SetActive(false);
}

// EndCountdown only hides the timer; it is ToggleLights that kills the tween behind it.
void TrainNoticeBoard::OnLevelWin() {
    EndCountdown();
    ToggleLights(false);
}

void TrainNoticeBoard::ShowTimer(const Node* shown) {
    SetActiveObjectIfMatch(greenTimer, shown);
    SetActiveObjectIfMatch(redTimer, shown);
}

void TrainNoticeBoard::ToggleLights(bool start) {
    if (!start) {
        Tweens::Kill(m_TweenID);
        return ToggleLightState(true);
    }
    Tweens::NewSequence(*this)
        .SetId(m_TweenID)
        .AppendCallback([this] { ToggleLightState(false); })
        .AppendInterval(BLINK_SECONDS)
        .AppendCallback([this] { ToggleLightState(true); })
        .AppendInterval(BLINK_SECONDS)
        .SetLoops(Tween::FOREVER);
}

void TrainNoticeBoard::ToggleLightState(bool state) {
    redLightLeft->SetActive(state);
    greenLightRight->SetActive(state);
    greenLightLeft->SetActive(!state);
    redLightRight->SetActive(!state);
}

void TrainNoticeBoard::ApplyTextEffects(Text3D& text, Color color) {
    const Tween tint = Tweens::To<Color>(
        text, [&text] { return text.GetColor(); }, [&text](Color value) { text.SetColor(value); }, color,
        FLASH_SECONDS);
    // Two yoyo loops go out and back, 0.6 seconds in all, and end on the text's own colour and
    // scale.
    for (const Tween& flash : {tint, Tweens::Scale(text.GetNode(), FLASH_SCALE, FLASH_SECONDS)})
        flash.SetLoops(2, LoopType::Yoyo).SetId(m_TweenID);
}

} // namespace Vorn
