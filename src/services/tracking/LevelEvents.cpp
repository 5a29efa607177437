/*
 * Builds the events of a level's course: its start, its end, the lose screen, the buttons and
 * helpers used, and a few on lives, remote settings and options. The base class supplies the
 * shared parameters, and each constructor appends its own. Arguments are fixed at construction,
 * while moves, vehicles, gold and levels are read when GetParams runs.
 */
#include "services/tracking/LevelEvents.h"

#include "services/tracking/EventContext.h"

namespace Vorn::TrackingEvent {

PlayLevel::PlayLevel() : Level("play_level") {}

PlayLevelFirstTime::PlayLevelFirstTime() : Level("play_level_first_time") {}

// ResultLevel brings level, time and session count but no moves, so the two LevelState values are
// added here under the same keys.
GameOver::GameOver() : ResultLevel("game_over") {
    AddContext("result", IsWin);
    AddContext("move_count", MovedCount);
    AddContext("vehicle_escape", VehiclesOut);
}

// Built on Game, so there is no "level" key. The level comes as "id_level" from WriteMode, and is
// left out in the Escape mode.
ShowScreenLose::ShowScreenLose(const std::string& loseType, const std::string& carMoved) : Game("show_scr_lose") {
    AddContext(WriteMode);
    Add("lose_type", loseType);
    Add("car_moved", carMoved);
    AddContext("vehicle_escape", VehiclesOut);
    AddContext(WriteLosses);
}

ClickBtnResult::ClickBtnResult(const std::string& btnName) : LevelState("click_btn_" + btnName) {}

ClickBtnResultGold::ClickBtnResultGold(const std::string& btnName) : ClickBtnResult(btnName) {
    AddContext("spare_gold", FromProfile(&PlayerSecret::gold));
}

// Sums up a chain of four bases: a button "retry" gives "click_btn_retry" with level, move_count,
// vehicle_escape, spare_gold and lose_type, in that order.
ClickBtnRetry::ClickBtnRetry(const std::string& btnName, const std::string& loseType) : ClickBtnResultGold(btnName) {
    Add("lose_type", loseType);
}

// Needs both the mode from LevelPlus and the progress from LevelState. These are sibling types, so
// the two progress values are registered by hand.
ClickBtnContinue::ClickBtnContinue(const std::string& loseType, const std::string& costType, bool buySuccess)
    : LevelPlus("click_btn_continue") {
    AddContext("move_count", MovedCount);
    AddContext("vehicle_escape", VehiclesOut);
    Add("lose_type", loseType);
    Add("cost_type", costType);
    AddFlag("buy_successful", buySuccess);
}

ClickBtnLevelPlus::ClickBtnLevelPlus(const std::string& btnName, bool buySuccess) : LevelPlus("click_btn_" + btnName) {
    AddFlag("buy_successful", buySuccess);
}

// The flag comes before the cost type, since the base constructor adds it.
ClickBtnLevelPlusCost::ClickBtnLevelPlusCost(const std::string& btnName, bool buySuccess, const std::string& costType)
    : ClickBtnLevelPlus(btnName, buySuccess) {
    Add("cost_type", costType);
}

// The helper is part of the name and the mode a parameter: "hammer" gives "use_helper_hammer".
UseHelperGameMode::UseHelperGameMode(const std::string& helperType, const std::string& playMode,
                                     const std::string& costType)
    : Level("use_helper_" + helperType) {
    Add("play_mode", playMode);
    AddContext("escape_level", FromProfile(&PlayerSecret::levelUnpuzzleTracking));
    Add("cost_type", costType);
}

// The kind of change goes into the name: "add" gives "lives_add".
LivesTracking::LivesTracking(const std::string& livesChanges, const std::string& idButton)
    : LevelPlus("lives_" + livesChanges) {
    Add("id_button", idButton);
}

ImproveNotice::ImproveNotice(const std::string& idEventName, const std::string& idNewChallenge)
    : LevelPlus(idEventName + "_newchallenge") {
    Add("id_new_challenge", idNewChallenge);
}

// Built on Game because Level would register levelTracking under the key "level", whereas this
// event reports the profile's `level` field there.
RemoteStuckPoint::RemoteStuckPoint(const std::string& eventName, int dataLevelSeed, int dataLevelCustom,
                                   const std::string& feature)
    : Game("rm_cf_" + eventName) {
    AddContext("level", FromProfile(&PlayerSecret::level));
    Add("data_level_seed", dataLevelSeed);
    Add("data_level_custom", dataLevelCustom);
    Add("feature_rm_cf", feature);
}

// Carries just its two flags, with no level or mode. The setting is told by the name: "sound"
// gives "status_sound".
SettingsStatus::SettingsStatus(const std::string& settingName, bool status, bool changedDefault)
    : Game("status_" + settingName) {
    AddFlag("status", status);
    AddFlag("changed_default", changedDefault);
}

} // namespace Vorn::TrackingEvent
