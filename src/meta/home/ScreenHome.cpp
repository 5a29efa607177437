/*
 * Fills the plain home from the profile on each Show and turns its two buttons into game starts.
 * Both buttons end in Play, which leaves the chosen mode in the profile and then raises the event
 * for a new game.
 */
#include "meta/home/ScreenHome.h"

#include "core/flow/GamePlayGroup.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {

void ScreenHome::Start() {
    SetEvent(btnPlayNormalMode, [] { Play(GameMode::Normal); });
    SetEvent(btnPlayEscapeMode, PlayEscape);
}

void ScreenHome::Show() {
    ScreenUI::Show();
    const PlayerSecret& player = PlayerData();
    // The unlock level itself counts as open: level 4 reads "Lv 5 unlock" with a dead button, and
    // level 5 shows the Escape level.
    const bool isEscapeOpen = player.level >= LEVEL_UNLOCK_ESCAPE_MODE;
    txtNormalLevel->SetText(fmt::format("Level {}", player.level));
    btnPlayEscapeMode->SetInteractable(isEscapeOpen);
    txtEscapeLevel->SetText(isEscapeOpen ? fmt::format("Escape {}", player.levelUnpuzzle)
                                         : fmt::format("Lv {} unlock", LEVEL_UNLOCK_ESCAPE_MODE));
    GamePlay().ShowEnvironment(&GamePlay().envHomeScreen->GetNode());
}

void ScreenHome::Play(GameMode mode) {
    PlayerData().currentGameMode = mode;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void ScreenHome::PlayEscape() {
    Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("escape", "home"));
    PlayerData().isEnteredUnpuzzleMode = true;
    Play(GameMode::Escape);
}

} // namespace Vorn
