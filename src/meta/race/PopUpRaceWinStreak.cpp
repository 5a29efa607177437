/*
 * Sells entry to a race for gems or a rewarded video, and starts it. Both buttons lead to
 * EnterRace, which writes the new race into the profile and opens the track. When the gems fall
 * short, no race starts: the popup slides up and the gem offer opens.
 */
#include "meta/race/PopUpRaceWinStreak.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Clock.h"
#include "meta/race/Race.h"
#include "meta/race/ScreenWinStreak.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/widgets/UIBuyGemPopUp.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

constexpr Vec2 RESTING_PLACE{0, 40};
constexpr float RAISED_Y = 250;
constexpr float RAISE_SECONDS = 0.4f;

} // namespace

void PopUpRaceWinStreak::Show() {
    BasePopup::Show();
    txtDescription->SetText(fmt::format("Win {} levels in a row to earn a shared reward", Race::WinsNeeded()));
    // A tap without enough gems leaves the popup raised, so each showing puts it back.
    popUpWinStreak->SetAnchoredPosition(RESTING_PLACE);
    buyGemPopUp->OnDisplay();
}

void PopUpRaceWinStreak::OnHideClick() {
    BasePopup::OnHideClick();
    Services().PushEvent(TrackingEvent::ClickBtnInFeatureWinStreak("close_popup"));
}

void PopUpRaceWinStreak::Awake() {
    BasePopup::Awake();
    btnWatchAds->onClick.Add(*this, &PopUpRaceWinStreak::BtnWatchAdsFunction);
    btnUseGem->onClick.Add(*this, &PopUpRaceWinStreak::BtnUseGemFunction);
}

bool PopUpRaceWinStreak::IsEnoughGem() {
    // Exactly 20 gems are enough and leave 0.
    return PlayerData().gem >= GEM_TO_RACE;
}

void PopUpRaceWinStreak::EnterRace() {
    ScreenWinStreak& track = *UI().GetScreenWinStreak();
    // The track's flags and the profile are all written before ShowScreen, so that the track
    // already finds the new race when it opens.
    track.isInit = false;
    track.isEnterRaceFirstTime = true;

    PlayerSecret& player = PlayerData();
    player.totalPlayerRace = Race::RACERS;
    // An absolute time, so the race runs on while the game is closed.
    player.endWinStreakTime = Clock::Now().AddHours(Race::HOURS).Ticks();
    player.isInWinStreak = true;
    UI().ShowScreen(track);
}

void PopUpRaceWinStreak::BtnWatchAdsFunction() {
    Services().ShowRewardAds(
        [] {
            Services().PushEvent(TrackingEvent::ClickBtnPlayWinStreak("ads", true));
            Services().PushEvent(TrackingEvent::SRAPosition("play_winstreak"));
            EnterRace();
        },
        nullptr, true);
}

void PopUpRaceWinStreak::BtnUseGemFunction() {
    // Sent before the gems are taken, since the check could answer differently afterwards: 25 gems
    // pass, but the 5 left would not.
    Services().PushEvent(TrackingEvent::ClickBtnPlayWinStreak("gem", IsEnoughGem()));
    if (IsEnoughGem()) {
        PlayerData().SetGem(PlayerData().gem - GEM_TO_RACE);
        EnterRace();
    } else {
        Tweens::AnchoredMoveY(*popUpWinStreak, RAISED_Y, RAISE_SECONDS);
        buyGemPopUp->Show();
    }
}

} // namespace Vorn
