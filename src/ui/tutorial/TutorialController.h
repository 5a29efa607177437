#pragma once

#include "core/hub/Controller.h"
#include "engine/scene/Routine.h"

#include <map>
#include <string>

namespace Engine {
class Canvas;
}

namespace Vorn {

class UITutorial;

/// Decides, whenever a level starts, whether it teaches something: with the hand, a popup or a one-time notice. It
/// must hear of the new game after the controllers that build the board and show its screen.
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

private:
    struct EventYieldWait {
        bool isKeepWaiting = true;
    };

    void OnNewGame();
    void OnLevelSkip();
    void OnLevelClear();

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
};

} // namespace Vorn
