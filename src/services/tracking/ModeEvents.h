/*
 * Declares the analytics events of the modes beside the normal levels. The base of a struct
 * decides the family of its event: ChallengeMode, EscapeMode or plain Game. Constructors with one
 * argument are explicit, so that a bare string or number does not turn into an event by accident.
 */
#pragma once

#include "services/tracking/EventBases.h"

namespace Vorn {
// Declared without its values, which is enough to pass it by value; the full definition must keep
// the default underlying type, int.
enum class GameMode;
}

// The challenge ladders, the daily challenge, the Escape mode and the rescues.
namespace Vorn::TrackingEvent {

struct ChallengeModeEvent : ChallengeMode {
    explicit ChallengeModeEvent(const std::string& eventName);
};

struct ClickBtnInChallengeMode : ChallengeMode {
    explicit ClickBtnInChallengeMode(const std::string& btnPos);
};

struct ClickBtnBonusTime : ChallengeMode {
    explicit ClickBtnBonusTime(int timeBonus);
};

struct BuyChallenge : Game {
    BuyChallenge(GameMode gameMode, int level, bool success);
};

struct ClickBtnInDailyChallenge : Game {
    explicit ClickBtnInDailyChallenge(const std::string& btnPos);
};

struct EscapeModeEventName : EscapeMode {
    explicit EscapeModeEventName(const std::string& eventName);
};

struct UnlockEscapeLevel : EscapeMode {
    explicit UnlockEscapeLevel(const std::string& costUnlock);
};

struct ClickBtnUnpuzzle : EscapeMode {
    explicit ClickBtnUnpuzzle(const std::string& btnName);
};

struct ClickBtnUnpuzzlePosition : ClickBtnUnpuzzle {
    ClickBtnUnpuzzlePosition(const std::string& btnName, const std::string& position);
};

struct ClickBtnAddMove : EscapeMode {
    explicit ClickBtnAddMove(int timesShowPerLevel);
};

struct EscapeLose : EscapeMode {
    EscapeLose(const std::string& loseType, int countLoseTimes);
};

struct ClickBtnSkipRescue : Game {
    ClickBtnSkipRescue();
};

} // namespace Vorn::TrackingEvent
