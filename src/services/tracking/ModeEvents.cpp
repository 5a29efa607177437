/*
 * Builds the analytics events of the challenge, daily challenge, escape and rescue modes. Each
 * constructor gives its base the event name, and those with parameters of their own then append
 * them in the order of the calls. Values the caller knows go through Add or AddFlag, while
 * AddContext covers what the caller does not supply, such as a profile field.
 */
#include "services/tracking/ModeEvents.h"

#include "services/tracking/EventContext.h"

namespace Vorn::TrackingEvent {

ChallengeModeEvent::ChallengeModeEvent(const std::string& eventName) : ChallengeMode(eventName) {}

ClickBtnInChallengeMode::ClickBtnInChallengeMode(const std::string& btnPos)
    : ChallengeMode("click_btn_in_challenge_mode") {
    Add("button", btnPos);
}

ClickBtnBonusTime::ClickBtnBonusTime(int timeBonus) : ChallengeMode("click_btn_bonustime") {
    AddContext("vehicle_escape", VehiclesOut);
    Add("time_bonus", timeBonus);
}

BuyChallenge::BuyChallenge(GameMode gameMode, int level, bool success) : Game("buy_challenge") {
    Add("challenge_level", level);
    Add("challenge_type", ChallengeType(gameMode));
    // The normal level comes from the profile, so the caller passes the challenge level alone.
    AddContext("normal_level", FromProfile(&PlayerSecret::levelTracking));
    AddFlag("buy", success);
}

ClickBtnInDailyChallenge::ClickBtnInDailyChallenge(const std::string& btnPos) : Game("click_btn_in_dailypuzzle") {
    Add("id_button", btnPos);
    AddContext("daily_count", FromProfile(&PlayerSecret::dailyChallengeCount));
    AddContext("level_daily", FromProfile(&PlayerSecret::levelDailyChallenge));
}

EscapeModeEventName::EscapeModeEventName(const std::string& eventName) : EscapeMode(eventName) {}

UnlockEscapeLevel::UnlockEscapeLevel(const std::string& costUnlock) : EscapeMode("unlock_escape_level") {
    Add("cost_unlock", costUnlock);
}

// The button name becomes part of the event name and is not a parameter: "hint" gives
// click_btn_hint. A new button name therefore makes a new event.
ClickBtnUnpuzzle::ClickBtnUnpuzzle(const std::string& btnName) : EscapeMode("click_btn_" + btnName) {}

// The base constructor has already fixed the event name from the button, so only the position is
// left to add.
ClickBtnUnpuzzlePosition::ClickBtnUnpuzzlePosition(const std::string& btnName, const std::string& position)
    : ClickBtnUnpuzzle(btnName) {
    Add("position", position);
}

ClickBtnAddMove::ClickBtnAddMove(int timesShowPerLevel) : EscapeMode("click_btn_addmoves") {
    Add("times_show_per_level", timesShowPerLevel);
}

EscapeLose::EscapeLose(const std::string& loseType, int countLoseTimes) : EscapeMode("escape_lose") {
    Add("type_lose", loseType);
    Add("times_in_escape", countLoseTimes);
}

ClickBtnSkipRescue::ClickBtnSkipRescue() : Game("click_skip_level") {
    // A fixed value, since the event name does not say in which mode the level was skipped.
    Add("mode", "rescue");
    AddContext("id_level", FromProfile(&PlayerSecret::levelRescue));
}

} // namespace Vorn::TrackingEvent
