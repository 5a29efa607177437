/*
 * Supplies the home's shared motions: a bubble that pops up and goes, a prize that flies to a
 * place, and a running countdown. Bubbles and countdowns replace the tween of the same id, so
 * repeated calls don't pile up. The nodes are captured by reference and own their tweens.
 */
#include "meta/home/HomeTweens.h"

#include "engine/canvas/Text.h"
#include "engine/platform/Clock.h"
#include "engine/tween/Tweens.h"
#include "ui/widgets/Utilities.h"

namespace Vorn {

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float ARRIVAL_SCALE = 0.2f;
// One second short of 100 days, or 8639999. That is below 2^24, so the float in CountDown still
// holds it exactly.
constexpr double LONGEST_WAIT = 100 * 86400 - 1;

} // namespace

Tween HomeTweens::PopUpBubble(Node& bubble, std::string_view tweenID, float staySeconds) {
    Tweens::Kill(tweenID);
    // A bubble that is already up keeps its scale, so a repeated tap prolongs it without a blink.
    if (!bubble.IsActiveSelf())
        bubble.SetLocalScale(0);
    bubble.SetActive(true);
    return Tweens::NewSequence(bubble)
        .SetId(tweenID)
        .Append(Tweens::Scale(bubble, 1, POP_SECONDS))
        .AppendInterval(staySeconds)
        .Append(Tweens::Scale(bubble, 0, POP_SECONDS))
        .AppendCallback([&bubble] { bubble.SetActive(false); });
}

Sequence HomeTweens::FlyInto(Node& prize, const Node& destination) {
    // The prize must have a parent, since the move is in its space. The target is taken once, and
    // a destination that moves later is not followed.
    const Vec3 target = prize.Parent()->ToLocal(destination.Position());
    return Tweens::NewSequence(prize)
        .Append(Tweens::LocalMove(prize, target, FLIGHT_SECONDS).SetEase(Ease::InSine))
        .Join(Tweens::Scale(prize, ARRIVAL_SCALE, FLIGHT_SECONDS).SetEase(Ease::InSine))
        .AppendCallback([&prize] { prize.SetActive(false); });
}

void HomeTweens::CountDown(Text& text, int64_t untilTicks, std::string_view tweenID, std::string prefix,
                           TimeFormat format) {
    Tweens::Kill(tweenID);
    // The tween calls this far more often than the text changes: 59.9 and 59.2 both give 59, and
    // the second is skipped. No count equals the initial -1, so the first call does write.
    auto write = [&text, format, prefix = std::move(prefix), shown = -1](float secondsLeft) mutable {
        const int seconds = static_cast<int>(secondsLeft);
        if (std::exchange(shown, seconds) != seconds)
            text.SetText(prefix + Utilities::GetCachedCountdownTime(seconds, format));
    };
    const auto seconds = static_cast<float>(SecondsUntil(untilTicks));
    write(seconds);
    // Runs from N to 0 in N seconds with linear ease, so the value falls by one each second.
    Tweens::Value(text, seconds, 0, seconds, write).SetEase(Ease::Linear).SetId(tweenID);
}

int HomeTweens::SecondsUntil(int64_t ticks) {
    // A moment that has passed gives 0, and 90.7 seconds give 90.
    return static_cast<int>(std::clamp((DateTime(ticks) - Clock::Now()).TotalSeconds(), 0.0, LONGEST_WAIT));
}

} // namespace Vorn
