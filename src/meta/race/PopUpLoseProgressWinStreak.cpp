/*
 * Shows the wins at stake and, once the player quits, goes through an ad to the track, which plays
 * the loss of the car and is handed the stored action.
 */
#include "meta/race/PopUpLoseProgressWinStreak.h"

#include "core/config/GameConfig.h"
#include "core/config/WinStreakConfig.h"
#include "meta/race/Race.h"
#include "meta/race/ScreenWinStreak.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

namespace Vorn {

void PopUpLoseProgressWinStreak::Show() {
    BasePopup::Show();
    const int wins = Race::Wins();
    imgCar->SetSprite(Config().winStreakConfig->GetCarSprite());
    // One win short, as at 7 of 8, the next checkpoint is the finish.
    SetActive(imgFinishCheckpointCurrent, wins + 1 == Race::WinsNeeded());
    txtLevelCurrent->SetText(std::to_string(wins));
    // With 0 wins there is no checkpoint behind the car, and its number would be -1.
    SetActive(checkpointBefore, wins > 0);
    txtLevelBefore->SetText(std::to_string(wins - 1));
    Services().PushEvent(TrackingEvent::ShowQuitWinStreak());
}

void PopUpLoseProgressWinStreak::Awake() {
    BasePopup::Awake();
    AddButtonDisableOnClick(*btnQuit, [this] { QuitBtnFunction(); });
}

void PopUpLoseProgressWinStreak::QuitBtnFunction() {
    Services().ShowFullAdsBefore("quit_winsteak", [this] {
        UI().ShowScreen(UI().GetScreenWinStreak());
        // The action is read when this callback runs, so it must still be set by then.
        UI().GetScreenWinStreak()->AnimCarLose(quitWinStreakAction);
    });
}

} // namespace Vorn
