/*
 * Turns game events into lessons. OnEventRaise calls the handler for the event and then releases
 * the routine that waits for it; a new game ends the old lessons, notes the board's mechanics and
 * picks a lesson by mode and level. Routines show the hand, suspend in WaitForEvent and take the
 * hand away once the player has moved a car. Separately, the mechanics settled at the start of a
 * board stay in two members until the next one, for the cards shown after the level.
 */
#include "ui/tutorial/TutorialController.h"

#include "core/flow/GamePlayGroup.h"
#include "modes/driveout/Car.h"
#include "modes/driveout/CarsController.h"
#include "modes/driveout/DriveOutGroup.h"
#include "modes/driveout/DriveOutLevel.h"
#include "modes/unpuzzle/UnpuzzleGroup.h"
#include "modes/unpuzzle/objects/Car.h"
#include "modes/unpuzzle/objects/Rotator.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/tutorial/NewMechanics.h"
#include "ui/tutorial/PopUpTutorialTrainTimer.h"
#include "ui/tutorial/TutorialPopups.h"
#include "ui/tutorial/UITutorial.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/board/ZoomjamLevel.h"
#include "zoomjam/grid/BoardMechanics.h"
#include "zoomjam/rules/CarsController.h"
#include "zoomjam/vehicle/Car.h"

namespace Vorn {
namespace {

/// Records that the player has seen the card on the mechanic; false when it was seen already.
bool MarkCardShown(Mechanic mechanic) {
    MechanicHistory history = MechanicHistory::Load();
    // The insertion itself tells whether the mechanic was marked before, and the store is written
    // only when something changed.
    if (!history.cardsShown.insert(mechanic).second)
        return false;
    history.Save();
    return true;
}

} // namespace

using Notice = TutorialImproveNotice;

void TutorialController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::NEW_GAME)
        OnNewGame();
    else if (gameEvent == EventList::GamePlay::LEVEL_SKIP)
        OnLevelSkip();
    else if (gameEvent == EventList::GamePlay::LEVEL_CLEAR)
        OnLevelClear();
    else if (gameEvent == EventList::GamePlay::LEVEL_WIN)
        OnLevelWin();

    // Runs after the handlers, so a wait that EndLessons has just cleared is not found here. The
    // entry is erased once it is released, and each later wait registers anew.
    if (const auto wait = m_DictYieldWait.find(gameEvent); wait != m_DictYieldWait.end()) {
        wait->second->isKeepWaiting = false;
        m_DictYieldWait.erase(wait);
    }
}

void TutorialController::OnNewGame() {
    // Lessons of the previous level could still be waiting for a car to move, so they end before a
    // new one can start.
    EndLessons();
    // Comes before the check below, because the mechanics of the last board must be forgotten even
    // when this game has no board.
    MeetBoardMechanics();
    // A new car is revealed first, and a level file can be faulty: neither leaves a board to teach on.
    if (!GamePlay().IsPlaying() || !GamePlay().HasBoard())
        return;
    switch (PlayerData().currentGameMode) {
    case GameMode::Normal: return TutorialNormalMode();
    case GameMode::Escape: return TutorialUnpuzzleMode();
    case GameMode::ChallengeHard: return TutorialChallengeHardMode();
    case GameMode::ChallengeCrazy: return TutorialChallengeCrazyMode();
    case GameMode::DailyChallenge: return TutorialDailyChallenge();
    case GameMode::Rescue: return TutorialRescueMode();
    }
}

void TutorialController::MeetBoardMechanics() {
    // Cleared ahead of every early return, so that a game without mechanics to note does not offer
    // the previous board's card.
    m_NewMechanic.reset();
    m_UnexplainedMechanic.reset();
    if (!GamePlay().IsPlaying() || !GamePlay().HasBoard() || GamePlay().gamePlayType == GamePlayType::Unpuzzle)
        return;
    // A drive-out board counts as having the roundabout and nothing else; the other boards are
    // read from the level's plan.
    const std::vector<Mechanic> mechanics = GamePlay().gamePlayType == GamePlayType::DriveOut
                                                ? std::vector{Mechanic::Roundabout}
                                                : Zoomjam::BoardMechanics(GetZoomjamLevel().Plan());
    MechanicHistory history = MechanicHistory::Load();
    // Must come before the two questions below: they pass over mechanics absent from the history,
    // and one met just now is stored with the current count and so is new at once.
    MeetMechanics(history, mechanics);
    history.Save();
    m_NewMechanic = NewMechanic(history, mechanics);
    m_UnexplainedMechanic = UnexplainedMechanic(history, mechanics);
}

void TutorialController::OnLevelWin() {
    // The history is loaded afresh for each change, as no copy is kept between events. The
    // mechanics settled for this board stay as they are, so the win does not age them.
    MechanicHistory history = MechanicHistory::Load();
    ++history.levelsWon;
    history.Save();
}

std::optional<Mechanic> TutorialController::NewMechanicOnBoard() {
    const TutorialController* controller = Controllers::Get<TutorialController>();
    return controller ? controller->m_NewMechanic : std::nullopt;
}

// Which mechanic is due was settled as the board started, but whether its card has been seen since is read now: an
// interstitial during the level may have shown it.
void TutorialController::ExplainNewMechanicBefore(Action then) {
    TutorialController* controller = Controllers::Get<TutorialController>();
    // Checked before the card is marked as seen: without a way to show it, the mechanic must stay
    // unexplained for another time.
    if (!controller || !controller->showCard || !controller->m_UnexplainedMechanic)
        return Invoke(then);
    const Mechanic mechanic = *controller->m_UnexplainedMechanic;
    // False here means that an ad has shown the card since the board started, so the action runs
    // without a second showing.
    if (!MarkCardShown(mechanic))
        return Invoke(then);
    controller->showCard(EnumName(mechanic), std::move(then));
}

void TutorialController::NoteCardShownByAd() {
    // This is the newest mechanic whether explained or not; marking one that is already marked
    // changes nothing.
    if (const std::optional<Mechanic> mechanic = NewMechanicOnBoard())
        MarkCardShown(*mechanic);
}

void TutorialController::OnLevelSkip() {
    if (PlayerData().level <= 3)
        uiTutorial->HideTutorial();
}

void TutorialController::OnLevelClear() {
    EndLessons();
}

void TutorialController::EndLessons() {
    // The routines stop before their waits are dropped; a routine left running would have nothing
    // to release it any more.
    StopAllRoutines();
    m_DictYieldWait.clear();
    uiTutorial->HideTutorial();
}

void TutorialController::TutorialNormalMode() {
    const Game& game = GetGame();
    switch (PlayerData().level) {
    case 1: StartRoutine(DriveOutTutorial()); break;
    case 2:
        StartRoutine(ZoomjamTutorial());
        UI().GetScreenInGame()->SetBtnHelperInteractable(false);
        break;
    case 5:
        // The two flags are independent: when both are set, both popups open, and the barrier hint
        // runs as well.
        if (game.isHaveObstacle)
            UI().GetPopUpTutorialObstacle()->Show();
        if (game.isHaveBarrierMode) {
            UI().GetPopUpTutorialBarrier()->Show();
            StartRoutine(ZoomjamTutorialBarrier());
        }
        break;
    case 8: ShowTutorialImproveNotice(Notice::Pedestrian); break;
    case 10:
        if (game.isHaveTimerV2)
            UI().GetPopUpTutorialTrainTimer()->Show();
        ShowTutorialImproveNotice(Notice::TwoLaneRoad);
        break;
    case 14: ShowTutorialImproveNotice(Notice::Blind); break;
    case 16: ShowTutorialImproveNotice(Notice::BarrierV2); break;
    case 40:
        ShowTutorialImproveNotice(Notice::Train);
        // With the improve notices off, the call above returns without showing anything, and this
        // popup can take its place.
        if (!game.isHaveImproveNotice && game.hasZigZagAndBlind)
            UI().GetPopUpTutorialTrainTimer()->Show();
        break;
    case 43: ShowTutorialImproveNotice(Notice::Zigzag); break;
    }
}

void TutorialController::TutorialUnpuzzleMode() {
    const Unpuzzle::UnpuzzleLevel& board = GetUnpuzzleLevel();
    // `number` counts from zero: the first level points at the third car, index 2. On a board with
    // two cars, 2 >= 2 holds, and neither the hand nor the change to the helper button takes
    // place.
    const auto pointAt = [this](const auto& objects, size_t number) {
        if (number >= objects.size())
            return;
        StartRoutine(UnpuzzleTutorial(objects[number]->GetNode()));
        UI().GetScreenInGame()->SetBtnHelperInteractable(false);
    };
    switch (PlayerData().levelUnpuzzle) {
    case 1: return pointAt(board.listCars, 2);
    case 2: return pointAt(board.listCars, 0);
    case 3: return pointAt(board.listCars, 1);
    case 13: return pointAt(board.listRotators, 0);
    }
}

void TutorialController::TutorialChallengeHardMode() {
    const int level = PlayerData().levelChallengeHard;
    // The branches leave gaps on purpose of their conditions: level 3 shows nothing unless the
    // version is 2, and level 10 nothing while improve notices are on, since obstacles are noticed
    // from level 11.
    if (level == 1)
        ShowTutorialImproveNotice(Notice::Pedestrian);
    else if (level == 3 && GetGame().challengeModeVersion == 2)
        UI().GetPopUpTutorialBarrier()->Show();
    else if (level == 10 && !GetGame().isHaveImproveNotice)
        UI().GetPopUpTutorialObstacle()->Show();
    else if (level > 10)
        NoticeObstacles();
}

void TutorialController::NoticeObstacles() {
    if (!GetZoomjamLevel().listObstacle.empty())
        ShowTutorialImproveNotice(Notice::Obstacle);
}

void TutorialController::ShowTutorialImproveNotice(Notice notice) {
    // The seen flag is only read here. The popup sets it when it is hidden, so a notice that was
    // never closed can come again.
    if (!GetGame().isHaveImproveNotice || PlayerData().tutorialImproveNotice[notice])
        return;
    auto& popup = *UI().GetPopUpTutorialImproveNotice();
    // Show picks the picture, the title and the tracking name from this field, so it has to be set
    // first.
    popup.tutorialElement = notice;
    popup.Show();
}

Routine TutorialController::DriveOutTutorial() {
    const Ref<DriveOut::CarsController> rules = GetDriveOutLevel().carsController;
    // A controller that has gone also ends the wait; the check after it then finds no car.
    Wait standstill = Wait::Until([rules] { return !rules || rules->MovingCarsCount() == 0; });
    // The hand is given a position once and does not follow a car, so the routine waits until
    // nothing moves.
    co_await standstill;
    // Without a suitable car the hand stays away, but the routine still waits for the move below.
    if (const DriveOut::Car* car = rules ? rules->GetCarAtSuitableWaypoint() : nullptr)
        uiTutorial->ShowTutorialNormalMode(*tutCanvas, *GetDriveOut().mainCamera, car->GetNode().Position());
    co_await WaitForEvent(EventList::GamePlay::DRIVE_OUT_CAR_MOVE);
    uiTutorial->HideTutorial();
}

Routine TutorialController::ZoomjamTutorial() {
    if (const Zoomjam::Car* car = Zoomjam::CarsController::GetMovableCar())
        uiTutorial->ShowTutorialNormalMode(*tutCanvas, *GetZoomjam().mainCamera, car->GetNode().Position());
    co_await WaitForEvent(EventList::GamePlay::ZOOMJAM_CAR_MOVE);
    uiTutorial->HideTutorial();
}

Routine TutorialController::ZoomjamTutorialBarrier() {
    GetZoomjam().carsController->ShowHint();
    co_await WaitForEvent(EventList::GamePlay::ZOOMJAM_CAR_MOVE);
    // The hint is switched off on every car of the level, so it does not matter which of them
    // moved.
    for (Zoomjam::Car* car : GetZoomjamLevel().listCar)
        car->SetActiveHint(false);
}

Routine TutorialController::UnpuzzleTutorial(const Node& objTransform) {
    // The node is held by reference and read once, ahead of the wait; the routine does not need it
    // afterwards.
    uiTutorial->ShowTutorialEscapeMode(*tutCanvas, *GetUnpuzzle().mainCamera, objTransform.Position());
    co_await WaitForEvent(EventList::GamePlay::UNPUZZLE_CAR_MOVE);
    uiTutorial->HideTutorial();
}

Wait TutorialController::WaitForEvent(std::string_view gameEvent) {
    // The map and the waiting condition share the flag, so it outlives the erased entry and the
    // condition can still read it. There is one entry for each event name, so only one routine at
    // a time may wait for a given event.
    const auto wait = m_DictYieldWait[std::string(gameEvent)] = std::make_shared<EventYieldWait>();
    return Wait::Until([wait] { return !wait->isKeepWaiting; });
}

} // namespace Vorn
