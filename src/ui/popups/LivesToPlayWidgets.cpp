/*
 * Runs the countdown to the next free life. Becoming visible, regaining focus and a change in
 * lives all lead to Refresh, which drops the old tween and starts again from the clock.
 */
#include "ui/popups/LivesToPlayWidgets.h"

#include "core/flow/GamePlayData.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Clock.h"
#include "engine/tween/Tweens.h"
#include "ui/UIGroup.h"

#include <fmt/format.h>

namespace Vorn {

void LivesToPlayTextCountdown::Awake() {
    if (!txtCountdown)
        txtCountdown = GetNode().Get<Text>();
    if (btnBar)
        btnBar->onClick.Add(*this, [] { UI().ShowScreen(UI().GetPopUpMoreLivesToPlay()); });
    Observe(EventList::GamePlay::LIVES_TO_PLAY_CHANGE, &LivesToPlayTextCountdown::Refresh);
}

void LivesToPlayTextCountdown::OnDisable() {
    Tweens::Kill(TweenID());
}

void LivesToPlayTextCountdown::OnApplicationFocus(bool hasFocus) {
    // Time spent away is counted by reading the clock again, whatever the tween did meanwhile.
    if (hasFocus)
        Refresh();
}

void LivesToPlayTextCountdown::Refresh() {
    // A hidden text needs no tween, and OnEnable refreshes it when it comes back.
    if (!GetNode().IsActiveInHierarchy())
        return;
    // Must precede the "Max" branch, or a tween still running would write a time over it.
    Tweens::Kill(TweenID());
    if (PlayerData().livesToPlay >= GamePlayData::MAX_LIVES_TO_PLAY)
        return txtCountdown->SetText("Max");

    const TimeSpan left = DateTime(PlayerData().nextClaimedFreeLifeTime) - Clock::Now();
    // A time already past would give a negative countdown, so it stops at zero.
    const float seconds = std::max(static_cast<float>(left.TotalSeconds()), 0.0f);
    const auto show = [this](float value) {
        txtCountdown->SetText(Utilities::GetCachedCountdownTime(static_cast<int>(value), timeFormat));
    };
    show(seconds);
    // Falls from the seconds left to 0 over as many seconds, linearly, so from 90 it reads 60
    // after half a minute.
    Tweens::Value(*this, seconds, 0, seconds, show).SetEase(Ease::Linear).SetId(TweenID());
}

std::string LivesToPlayTextCountdown::TweenID() const {
    // The instance id keeps two countdowns on show from killing each other's tween.
    return fmt::format("TextLivesToPlayCountdown{}", GetNode().InstanceId());
}

} // namespace Vorn
