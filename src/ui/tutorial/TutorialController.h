#pragma once

#include "core/hub/Controller.h"
#include "engine/scene/Routine.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {
class Canvas;
}

namespace Vorn {

class UITutorial;

/// Decides, whenever a level starts, whether it teaches something: with the hand, a popup or a one-time notice. It
/// also notes the mechanics that the player meets on the board, for the house tips that explain them. It must hear of
/// the new game after the controllers that build the board and show its screen.
class TutorialController : public Controller<TutorialController>,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart {
public:
    Ref<Canvas> tutCanvas;
    Ref<UITutorial> uiTutorial;

    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// Unless the notices are off or the player has seen this one.
    static void ShowTutorialImproveNotice(TutorialImproveNotice notice);
    /// The mechanic of the last board started that was still new to the player then (see NewMechanics.h). It lasts
    /// until the next board starts, so that whatever follows the level explains it.
    static std::optional<Mechanic> NewMechanicOnBoard();

private:
    struct EventYieldWait {
        bool isKeepWaiting = true;
    };

    void OnNewGame();
    void MeetBoardMechanics();
    void OnLevelSkip();
    void OnLevelClear();
    static void OnLevelWin();

    void TutorialNormalMode();
    void TutorialUnpuzzleMode();
    static void TutorialChallengeHardMode();
    static void TutorialChallengeCrazyMode() { NoticeObstacles(); }
    static void TutorialDailyChallenge() { NoticeObstacles(); }
    static void TutorialRescueMode() { ShowTutorialImproveNotice(TutorialImproveNotice::Rescue); }
    static void NoticeObstacles();

    Routine DriveOutTutorial();
    Routine ZoomjamTutorial();
    Routine ZoomjamTutorialBarrier();
    Routine UnpuzzleTutorial(const Node& objTransform);
    Wait WaitForEvent(std::string_view gameEvent);
    void EndLessons();

    std::map<std::string, std::shared_ptr<EventYieldWait>, std::less<>> m_DictYieldWait;
    std::optional<Mechanic> m_NewMechanic;
};

} // namespace Vorn
