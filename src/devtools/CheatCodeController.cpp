/*
 * Connects the developer console to the game. At start it places the console, adds the game's
 * entries and subscribes to two of the console's signals; from then on each opening rebuilds the
 * "Game" entries, and state changes are turned into tracking events. Separately, the per-frame
 * update maps keys to level changes, which edit the player's record first and then raise NEW_GAME.
 * The two static countdown setters act on the level in play.
 */
#include "devtools/CheatCodeController.h"

#include "core/flow/GamePlayGroup.h"
#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "devtools/entries/Entries.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ShowFPS.h"
#include "engine/base/Record.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/objects/Train.h"
#include "zoomjam/objects/TrainNoticeBoard.h"

using namespace VornModules;

namespace Vorn {
namespace {

// Moves the current mode's level in the player's record, never below 1. Only a forward step is
// capped at the last level: with 100 levels, a player on 150 steps back to 149, while a step
// forward from there lands on 100.
void StepLevel(int step) {
    PlayerSecret& player = GameAccess::PlayerData();
    const GameMode mode = player.currentGameMode;
    int& level = player.LevelOf(mode);
    // Widened to 64 bits so that a step from INT_MAX cannot overflow before it is clamped.
    const int64_t stepped = int64_t{level} + step;
    // std::clamp needs a last level of at least 1.
    level = static_cast<int>(std::clamp<int64_t>(stepped, 1, step > 0 ? Entries::LastLevelOf(mode) : INT_MAX));
}

} // namespace

void CheatCodeController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::NONE)
        Log::Info("event none");
}

void CheatCodeController::BehaviourStart() {
    // The host must have woken and found a console below it by now, since the reference is used
    // unchecked.
    CheatCode& console = *ModuleController::GetCheatCode();
    console.positionActivate = CheatCode::TopRight | CheatCode::BotLeft;
    console.topOffset = 0;
    if (auto* viewer = console.GetNode().GetInChildren<LogViewer>(true))
        viewer->topOffset = 0;
    if (auto* overlay = console.GetNode().GetInChildren<ShowFPS>(true))
        overlay->topOffset = 0;

    Entries::AddGameEntries(console);
    if (Device::IsEditor())
        Entries::AddEditorEntries(console);
    console.onCheatCodeOpen.Add(*this, OnConsoleOpen);
    console.onCheatCodeStateChange.Add(*this, OnConsoleStateChange);
}

void CheatCodeController::OnConsoleOpen() {
    // Runs each time the console leaves Hide, so the fields show current values, and field entries
    // that were hidden before are listed again.
    ModuleController::GetCheatCode()->AddCheatCodeFromObject(
        "Game", [] { return Value(GetGame()); },
        [] { EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST); });
}

void CheatCodeController::OnConsoleStateChange() {
    // The signal also comes for Hide, which is not tracked, and for a state that is assigned
    // again, which is tracked again.
    const ShowCheatCodeState state = ModuleController::GetCheatCode()->State();
    if (state == ShowCheatCodeState::ShowCheatCode)
        Services().PushEvent(TrackingEvent::UnlockCheat());
    else if (state == ShowCheatCodeState::ShowPasswordInput)
        Services().PushEvent(TrackingEvent::OpenCheat());
}

void CheatCodeController::BehaviourUpdate(float) {
    // While text is being typed, R and the arrow keys belong to the text field.
    if (Device::IsMobile() || Global<Gui>().IsTyping())
        return;
    // Each key starts a game of its own, in this order.
    if (Input::KeyDown(Key::RightArrow)) {
        // A win has moved the level on already.
        if (!GamePlay().IsWin())
            StepLevel(1);
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    }
    if (Input::KeyDown(Key::LeftArrow)) {
        // No win check here: after winning level 5 the record already says 6, so one step back
        // replays 5.
        StepLevel(-1);
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    }
    if (Input::KeyDown(Key::R))
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void CheatCodeController::SetTimeCountdown(int seconds) {
    const GameMode mode = PlayerData().currentGameMode;
    if (mode != GameMode::ChallengeHard && mode != GameMode::ChallengeCrazy && mode != GameMode::Rescue)
        return;
    // The cast gives null for a layer without a countdown, and the call then does nothing.
    if (auto* layer = dynamic_cast<IInGameTimeCountdown*>(UI().GetScreenInGame()->GetCurrentInGameLayer()))
        layer->SetTimeCountdown(seconds, true);
}

void CheatCodeController::SetTimeCountdownTrain(int seconds) {
    for (const auto& train : GetZoomjamLevel().listTrain)
        if (train)
            train->noticeBoard->SetTweenCountdownText(seconds, false);
}

} // namespace Vorn
