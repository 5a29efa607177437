/*
 * Declares the analytics events raised around playing a level. Each struct adds nothing but a
 * constructor to a base event, so it can be handed on as that base without losing data. Some build
 * on another event declared here, whose constructor then runs first.
 */
#pragma once

#include "services/tracking/EventBases.h"

// A level: its start, its end, and what was bought or watched on the way.
namespace Vorn::TrackingEvent {

struct PlayLevel : Level {
    PlayLevel();
};

struct PlayLevelFirstTime : Level {
    PlayLevelFirstTime();
};

struct GameOver : ResultLevel {
    GameOver();
};

struct ShowScreenLose : Game {
    ShowScreenLose(const std::string& loseType, const std::string& carMoved);
};

struct ClickBtnResult : LevelState {
    explicit ClickBtnResult(const std::string& btnName);
};

struct ClickBtnResultGold : ClickBtnResult {
    explicit ClickBtnResultGold(const std::string& btnName);
};

// Both result-button constructors above run before this one, so a change to either reaches the
// retry event too.
struct ClickBtnRetry : ClickBtnResultGold {
    ClickBtnRetry(const std::string& btnName, const std::string& loseType);
};

// The lose type and the cost type are both strings, so a swapped pair still compiles; the lose
// type comes first.
struct ClickBtnContinue : LevelPlus {
    ClickBtnContinue(const std::string& loseType, const std::string& costType, bool buySuccess);
};

struct ClickBtnLevelPlus : LevelPlus {
    ClickBtnLevelPlus(const std::string& btnName, bool buySuccess);
};

struct ClickBtnLevelPlusCost : ClickBtnLevelPlus {
    ClickBtnLevelPlusCost(const std::string& btnName, bool buySuccess, const std::string& costType);
};

struct UseHelperGameMode : Level {
    UseHelperGameMode(const std::string& helperType, const std::string& playMode, const std::string& costType);
};

struct LivesTracking : LevelPlus {
    LivesTracking(const std::string& livesChanges, const std::string& idButton);
};

struct ImproveNotice : LevelPlus {
    ImproveNotice(const std::string& idEventName, const std::string& idNewChallenge);
};

// The seed and the custom number are both plain ints, so only their order tells them apart.
struct RemoteStuckPoint : Game {
    RemoteStuckPoint(const std::string& eventName, int dataLevelSeed, int dataLevelCustom, const std::string& feature);
};

struct SettingsStatus : Game {
    SettingsStatus(const std::string& settingName, bool status, bool changedDefault);
};

} // namespace Vorn::TrackingEvent
