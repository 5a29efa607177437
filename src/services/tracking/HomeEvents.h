/*
 * Declares the click, show and win streak events of the screens around the levels, and two for the
 * developer console. The base type decides which shared parameters an event carries, and the
 * constructor arguments supply the rest. An event is complete once constructed.
 */
#pragma once

#include "services/tracking/EventBases.h"

// The screens around the levels, and the developer console.
namespace Vorn::TrackingEvent {

// Base for clicks whose event name is made from the button's name.
struct ClickBtn : Level {
    explicit ClickBtn(const std::string& btnName);
};

struct ClickBtnLuckyWheelPosition : ClickBtn {
    ClickBtnLuckyWheelPosition(const std::string& btnName, const std::string& pos);
};

struct ClickBtnSpinType : ClickBtn {
    ClickBtnSpinType(const std::string& btnName, const std::string& spinType);
};

struct ClickBtnClaimTicket : ClickBtn {
    explicit ClickBtnClaimTicket(const std::string& btnName);
};

// Not a ClickBtn: it has its own name prefix and adds the player's gold.
struct ClickBtnGold : Level {
    explicit ClickBtnGold(const std::string& btnName);
};

struct ClickBtnGoldMode : ClickBtnGold {
    ClickBtnGoldMode(const std::string& btnName, const std::string& mode, const std::string& idScreen);
};

struct ClickBtnCollection : Level {
    explicit ClickBtnCollection(const std::string& collectionId);
};

struct ShowGemShop : Level {
    ShowGemShop();
};

struct PopUpRating : Level {
    explicit PopUpRating(const std::string& btnName);
};

struct ClickBtnRewardGiftBoxSagaMap : Level {
    explicit ClickBtnRewardGiftBoxSagaMap(const std::string& idButton);
};

// Sent with the outcome of the purchase, so one type covers success and failure.
struct ClickBtnPlayWinStreak : Level {
    ClickBtnPlayWinStreak(const std::string& costType, bool buySuccess);
};

struct ClickBtnInFeatureWinStreak : Level {
    explicit ClickBtnInFeatureWinStreak(const std::string& idButton);
};

struct LoseWinStreak : Level {
    explicit LoseWinStreak(const std::string& loseType);
};

struct ShowQuitWinStreak : Level {
    ShowQuitWinStreak();
};

// Derives straight from AnalyticEvent, so it carries no level.
struct OpenCheat : AnalyticEvent {
    OpenCheat();
};

struct UnlockCheat : AnalyticEvent {
    UnlockCheat();
};

} // namespace Vorn::TrackingEvent
