/*
 * Offers a ticket when the due moment kept in the player data comes, and shows the time left on
 * the button and in a bubble. OnShow starts a loop that refreshes the button's text as the minutes
 * turn; once the ticket is due, the loop stores the next due moment and queues the popup. After
 * the popup hides, a ticket image flies to its destination and the lucky wheel's notification is
 * switched on. Timers run as tweens with ids, so that a new one can replace the last.
 */
#include "meta/ticket/ScreenHomeTicket.h"

#include "core/audio/AudioController.h"
#include "engine/platform/Clock.h"
#include "engine/tween/Tweens.h"
#include "meta/home/HomeTweens.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/home/UnlockLevel.h"
#include "meta/ticket/PopUpHomeTicket.h"
#include "ui/UIGroup.h"
#include "ui/widgets/UIButtonDisable.h"
#include "ui/widgets/Utilities.h"

#include <utility>

namespace Vorn {

namespace {

constexpr double FIRST_WAIT_MINUTES = 5;
/// The clock shows no seconds, so its last minute counts as due.
constexpr TimeSpan DUE_WITHIN{TimeSpan::TICKS_PER_MINUTE};
constexpr float COUNTDOWN_BUBBLE_SECONDS = 4;

} // namespace

void ScreenHomeTicket::Awake() {
    // Zero means that no due moment was ever set. Left at zero, it would count as long past, and
    // the first OnShow would offer a ticket at once.
    if (IsUnlocked() && PlayerData().lastTicketShowTime == 0)
        SetCooldownShowTicket();
    ticketCooldown->btn->onClick.Add(*this, &ScreenHomeTicket::TicketCooldownFunction);
    UI().GetPopUpHomeTicket()->onHideDone.Add(*this, &ScreenHomeTicket::TweenImageTicket);
    UI().GetScreenHomeSaga()->onShowDone.Add(*this, &ScreenHomeTicket::OnHomeShowDone);
}

void ScreenHomeTicket::OnDisable() {
    // Stops the minute loop, so that it queues no popup while this node is disabled; OnShow starts
    // it again.
    Tweens::Kill(TweenTextTicketCooldown());
}

void ScreenHomeTicket::OnApplicationFocus(bool hasFocus) {
    // Restarts an open bubble's count from the stored moment. Below the unlock level the bubble
    // holds a fixed text and is left alone.
    if (hasFocus && imgPopUpTicket->GetNode().IsActiveInHierarchy() && IsUnlocked())
        CountDownInBubble();
}

bool ScreenHomeTicket::IsUnlocked() {
    return PlayerData().level >= UnlockLevel::FREE_TICKET;
}

void ScreenHomeTicket::SetCooldownShowTicket() {
    int64_t& due = PlayerData().lastTicketShowTime;
    // The old value picks the wait before the new one replaces it. The wait runs from now, not
    // from the moment that passed, so time away does not pile up tickets.
    due = (due != 0 ? Clock::Now().AddHours(WAIT_HOURS) : Clock::Now().AddMinutes(FIRST_WAIT_MINUTES)).Ticks();
}

void ScreenHomeTicket::OnShow() {
    ticketCooldown->SetButtonState(IsUnlocked());
    if (!IsUnlocked())
        return;
    UpdateTicketCooldownText();
    clockSkeleton->SetAnimation(0, "animation", true);
}

void ScreenHomeTicket::UpdateTicketCooldownText() {
    Tweens::Kill(TweenTextTicketCooldown());
    // Asked twice, because ShowPopUp moves the due moment on and the rest of the method works with
    // the new one.
    auto isDue = [] { return DateTime(PlayerData().lastTicketShowTime) - Clock::Now() <= DUE_WITHIN; };
    if (isDue())
        ShowPopUp();

    // With 7325 seconds left, which is 2 hours, 2 minutes and 5 seconds, the next run comes after
    // 7325 % 60 = 5 seconds, when the minute turns.
    const int secondsLeft = HomeTweens::SecondsUntil(PlayerData().lastTicketShowTime);
    txtTicketCooldown->SetText(Utilities::GetCachedCountdownTime(secondsLeft, TimeFormat::HoursMinutes));
    // At the very end of the calendar the next ticket is due at once, and would be offered without end.
    if (!isDue())
        Tweens::Delay(*this, static_cast<float>(secondsLeft % 60), [this] {
            UpdateTicketCooldownText();
        }).SetId(TweenTextTicketCooldown());
}

void ScreenHomeTicket::ShowPopUp() {
    // The next wait starts before the popup is queued, so this offer is used up even if the popup
    // is put off or closed without a claim.
    SetCooldownShowTicket();
    Tweens::Kill(TweenImageTicketID());
    SetActive(imgTicket, false);

    // A race that has run out of time is about to be ended on its own screen, which the popup must not cover.
    const PlayerSecret& player = PlayerData();
    if (GetGame().isHaveWinStreak && player.isInWinStreak && player.endWinStreakTime <= Clock::Now().Ticks())
        m_IsPopUpPutOff = true;
    else
        UI().EnqueuePopup(UI().GetPopUpHomeTicket());
}

void ScreenHomeTicket::OnHomeShowDone() {
    // Reading the flag also clears it, so a popup that was put off is queued once.
    if (std::exchange(m_IsPopUpPutOff, false))
        UI().EnqueuePopup(UI().GetPopUpHomeTicket());
}

void ScreenHomeTicket::TweenImageTicket() {
    Tweens::Kill(TweenImageTicketID());
    Node& ticket = imgTicket->GetNode();
    // An earlier flight, finished or killed, may have left the image elsewhere and at another
    // size, so both are reset.
    imgTicket->SetAnchoredPosition({0, 0});
    ticket.SetLocalScale(0);
    ticket.SetActive(true);
    Tweens::NewSequence(*this)
        .SetId(TweenImageTicketID())
        .Append(Tweens::Scale(ticket, 1.25f, 0.2f).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(ticket, 1, 0.2f).SetEase(Ease::OutSine))
        .Append(HomeTweens::FlyInto(ticket, imgTicketDestination->GetNode()))
        .OnComplete([] {
            GetAudioController().PlayAudio(EventList::Audio::CLAIM_TICKET, false);
            SetActive(UI().GetScreenHomeSaga()->imgNotiLuckyWheel, true);
        });
}

void ScreenHomeTicket::TicketCooldownFunction() {
    const float seconds = IsUnlocked() ? COUNTDOWN_BUBBLE_SECONDS : HomeTweens::BUBBLE_SECONDS;
    // The count in the text has its own tween, which has to be ended when the bubble is done.
    HomeTweens::PopUpBubble(imgPopUpTicket->GetNode(), TweenPopUpUnlockID(), seconds).OnComplete([this] {
        Tweens::Kill(TweenTextPopUpID());
    });
    if (IsUnlocked())
        CountDownInBubble();
    else
        txtPopUpTicket->SetText("Level 4 Unlock");
}

void ScreenHomeTicket::CountDownInBubble() {
    HomeTweens::CountDown(*txtPopUpTicket, PlayerData().lastTicketShowTime, TweenTextPopUpID());
}

} // namespace Vorn
