#pragma once

#include "core/hub/Controller.h"
#include "engine/base/Action.h"
#include "engine/scene/Routine.h"

#include <functional>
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
    /// Shows the house card on a topic by itself, as a tip rather than an ad, and runs the action once it is closed.
    std::function<void(std::string_view topic, Action onClosed)> showCard;

    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// Unless the notices are off or the player has seen this one.
    static void ShowTutorialImproveNotice(TutorialImproveNotice notice);
    /// The mechanic of the last board started that was still new to the player then (see NewMechanics.h). It lasts
    /// until the next board starts, so that whatever follows the level explains it.
    static std::optional<Mechanic> NewMechanicOnBoard();
    /// Runs `then` after the card that explains a mechanic new on the last board, when this player has not seen that
    /// card yet; at once otherwise. The card is a tip, so no interstitial gap holds it back, and it comes once.
    static void ExplainNewMechanicBefore(Action then);
    /// An ad, of whichever kind, has shown the card on the board's new mechanic: it need not come again.
    static void NoteCardShownByAd();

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
    std::optional<Mechanic> m_UnexplainedMechanic;
};

} // namespace Vorn
