/*
 * Builds the events for the screens around the levels and for the developer console. Some names
 * are fixed and others join a prefix to the button's name. Apart from the two cheat events, they
 * build on Level directly or through a base here, so the saga level comes first among their
 * parameters.
 */
#include "services/tracking/HomeEvents.h"

#include "services/tracking/EventContext.h"

namespace Vorn::TrackingEvent {

// A button "shop" gives "click_btn_shop"; the types derived from this one keep that name and only
// add parameters.
ClickBtn::ClickBtn(const std::string& btnName) : Level("click_btn_" + btnName) {}

ClickBtnLuckyWheelPosition::ClickBtnLuckyWheelPosition(const std::string& btnName, const std::string& pos)
    : ClickBtn(btnName) {
    Add("position", pos);
}

ClickBtnSpinType::ClickBtnSpinType(const std::string& btnName, const std::string& spinType) : ClickBtn(btnName) {
    Add("type_spin", spinType);
}

ClickBtnClaimTicket::ClickBtnClaimTicket(const std::string& btnName) : ClickBtn(btnName) {
    // The tickets held when GetParams runs, not when the event is built.
    AddContext("count_ticket", FromProfile(&PlayerSecret::ticket));
}

// The prefix here is "click_", so "shop" gives "click_shop".
ClickBtnGold::ClickBtnGold(const std::string& btnName) : Level("click_" + btnName) {
    AddContext("spare_gold", FromProfile(&PlayerSecret::gold));
}

// The parameters come out as level, spare_gold, mode, id_screen.
ClickBtnGoldMode::ClickBtnGoldMode(const std::string& btnName, const std::string& mode, const std::string& idScreen)
    : ClickBtnGold(btnName) {
    Add("mode", mode);
    Add("id_screen", idScreen);
}

ClickBtnCollection::ClickBtnCollection(const std::string& collectionId) : Level("click_choose_collection") {
    Add("collection_id", collectionId);
}

ShowGemShop::ShowGemShop() : Level("show_gemshop") {}

// The event's name is fixed, and the button goes into a parameter instead.
PopUpRating::PopUpRating(const std::string& btnName) : Level("click_btn_feature_rating") {
    Add("id_button", btnName);
}

ClickBtnRewardGiftBoxSagaMap::ClickBtnRewardGiftBoxSagaMap(const std::string& idButton)
    : Level("click_btn_reward_sagamap") {
    Add("id_button", idButton);
    // A box counted in the profile before GetParams runs is included.
    AddContext("giftbox_count", FromProfile(&PlayerSecret::totalGiftBoxSagaMapClaimed));
}

ClickBtnPlayWinStreak::ClickBtnPlayWinStreak(const std::string& costType, bool buySuccess)
    : Level("click_btn_play_winstreak") {
    Add("cost_type", costType);
    // A failed purchase is reported too, with 0 here.
    AddFlag("buy_successful", buySuccess);
}

ClickBtnInFeatureWinStreak::ClickBtnInFeatureWinStreak(const std::string& idButton)
    : Level("click_btn_in_feature_winstreak") {
    Add("id_button", idButton);
}

LoseWinStreak::LoseWinStreak(const std::string& loseType) : Level("lose_winstreak") {
    Add("type_lose", loseType);
}

ShowQuitWinStreak::ShowQuitWinStreak() : Level("show_quit_winstreak") {}

// Without the Level base it registers no writer, so GetParams reads nothing from the game.
OpenCheat::OpenCheat() : AnalyticEvent("open_cheat") {}

UnlockCheat::UnlockCheat() : AnalyticEvent("unlock_cheat") {}

} // namespace Vorn::TrackingEvent
