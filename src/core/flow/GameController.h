#pragma once

#include "core/hub/Controller.h"

#include <vector>

namespace Vorn {

namespace TrackingEvent {
class AnalyticEvent;
}

/// Carries the game from its first screen through every level: starts it on NEW_GAME, records how it ended, clears it
/// away, and reports all that to analytics. It must hear events before the tutorial and the UI do.
class GameController : public Controller<GameController>,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart {
public:
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

private:
    /// The profile's counters of the plays of one mode, and the names under which they are reported.
    struct PlayRecord {
        int& count;
        int& trackingLevel;
        int level;
        int& firstTimeLevel;
        std::string userProperty;
        std::string eventName;
    };

    void InitEvent();
    void InitGameplay();
    void ShowHomeEnvironment();

    void HandleNewGame();
    void OnNewGame();
    void PushPlayLevelEvent();
    void PushPlayLevelUnpuzzleEvent();
    void PushPlayEvent(const PlayRecord& record, const TrackingEvent::AnalyticEvent& firstPlayEvent,
                       const TrackingEvent::AnalyticEvent& playEvent);

    void OnGameOver(bool isWon);
    void OnVictory();

    void LogRemoteValues();
    void PushInterstitialCount(const EventParam& param);

    // The levels and counts that the analytics event table has a numbered event for.
    std::vector<int> m_ListLevelAdjust;
    std::vector<int> m_ListLevelFirstTimeAdjust;
    std::vector<int> ListEventInterAdjust;
};

} // namespace Vorn
