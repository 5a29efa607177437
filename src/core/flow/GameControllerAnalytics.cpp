// What the game controller reports about plays and interstitials.

#include "core/flow/GameController.h"
#include "core/util/ListHelper.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {
namespace {

using ListOps::ListHelper::Contains;

/// 1 to 9, 10, 20 ... 90, 100, 200 and so on.
bool IsRoundNumber(int level) {
    // Trailing zeros are stripped until one digit is left or the last digit is not zero: 300
    // becomes 30, then 3, and passes, while 120 stops at 12 and fails.
    while (level >= 10 && level % 10 == 0)
        level /= 10;
    return level < 10;
}

void PushNumberedEvent(std::string_view name, int64_t number) {
    GameAccess::Services().PushEvent(fmt::format("{}_{}", name, number), 1);
}

} // namespace

// When the config has no event table the lists stay empty. Plays then get numbered events at round
// levels only, and first plays and interstitials get none.
void GameController::InitEvent() {
    if (const auto& table = Services().config->adjustEventConfig) {
        m_ListLevelAdjust = table->GetListPlayLevel();
        m_ListLevelFirstTimeAdjust = table->GetListPlayLevelFirstTime();
        ListEventInterAdjust = table->GetListInter();
    }
}

// Only the saga and Escape keep play counters, so a play in another mode reports nothing here.
void GameController::PushPlayLevelEvent() {
    PlayerSecret& player = PlayerData();
    if (player.currentGameMode == GameMode::Escape)
        PushPlayLevelUnpuzzleEvent();
    else if (player.currentGameMode == GameMode::Normal)
        PushPlayEvent(
            {player.countPlayLevel, player.levelTracking, player.level, player.levelFirstTime, "Level", "play_level"},
            TrackingEvent::PlayLevelFirstTime(), TrackingEvent::PlayLevel());
}

void GameController::PushPlayLevelUnpuzzleEvent() {
    PlayerSecret& player = PlayerData();
    PushPlayEvent({player.countPlayLevelUnpuzzle, player.levelUnpuzzleTracking, player.levelUnpuzzle,
                   player.levelUnpuzzleFirstTime, "Level_Unpuzzle", "play_escape"},
                  TrackingEvent::EscapeModeEventName("play_escape_first_time"),
                  TrackingEvent::EscapeModeEventName("play_escape"));
}

// The record's references point into the profile, so the counters changed here are the profile's
// own. Call it once per play, since each call counts as one.
void GameController::PushPlayEvent(const PlayRecord& record, const TrackingEvent::AnalyticEvent& firstPlayEvent,
                                   const TrackingEvent::AnalyticEvent& playEvent) {
    const int level = record.level;
    ++record.count;
    record.trackingLevel = level;
    // The exchange stores the level and returns the one reported before, so a difference means the
    // first play of this level. With 11 stored and level 12 started, the count restarts at 1; a
    // retry finds 12 stored and makes it 2.
    if (std::exchange(record.firstTimeLevel, level) != level) {
        record.count = 1;
        PlayerData().sessionStartLevel = PlayerData().session;
        Services().PushEvent(firstPlayEvent);
        if (Contains(m_ListLevelFirstTimeAdjust, level))
            PushNumberedEvent(record.eventName + "_first_time", level);
        Services().SetUserProperty(record.userProperty, std::to_string(level));
    }
    Services().PushEvent(playEvent);
    // Level 20 gets play_level_20 because it is round, while level 25 gets its event only if the
    // list holds it.
    if (IsRoundNumber(level) || Contains(m_ListLevelAdjust, level))
        PushNumberedEvent(record.eventName, level);
    RequestSave();
}

// The pointer form of any_cast gives null for another type instead of throwing, so the raiser must
// pass exactly an int64_t; a plain int would be ignored.
void GameController::PushInterstitialCount(const EventParam& param) {
    const auto* count = std::any_cast<int64_t>(&param.p0);
    if (count && Contains(ListEventInterAdjust, *count))
        PushNumberedEvent("inter", *count);
}

void GameController::LogRemoteValues() {
    const auto log = [](const char* key) { Log::Warning("{} {}", key, Services().DataRemote()->GetString(key, "0")); };
    // The three level keys matter only to the two features that swap in a remote level, so they
    // are logged only while one of those is on.
    if (GetGame().isHaveRemoteStuckPoint || GetGame().levelDifficultyVersion == 3)
        for (const char* key : {"Hard_Level_Position", "Hard_Level_Data", "Hard_Level_Seed"})
            log(key);
    log("Custom_Unique_Event");
}

} // namespace Vorn
