/*
 * Handles the taps on the saga home: InitEvent binds the buttons, and the handlers start a level,
 * open a screen or queue a popup. The starts go through StartGame, which leaves the mode in the
 * profile before it raises the new-game event. Several entries go through ShowScreenWithCondition,
 * which answers a tap that comes too early with a bubble instead of the screen.
 */
#include "meta/home/HomeTweens.h"
#include "meta/home/ScreenHomeSaga.h"
#include "meta/home/UnlockLevel.h"
#include "meta/race/ScreenHomeWinStreak.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {

void ScreenHomeSaga::InitEvent() {
    using Home = ScreenHomeSaga;
    // Each button is dereferenced below, so all of them must be assigned, even those of features
    // that are switched off. Some share a handler: the start buttons of the Escape and challenge
    // groups start a normal level, like the plain one.
    const std::pair<Button*, void (Home::*)()> bindings[] = {
        {btnSetting, &Home::SettingBtnFunction},
        {btnShop, &Home::ShopBtnFunction},
        {btnShopCar, &Home::ShopBtnFunction},
        {btnPlay, &Home::PlayBtnFunction},
        {btnEscapeStart, &Home::PlayBtnFunction},
        {btnChallengeStart, &Home::PlayBtnFunction},
        {btnEscape, &Home::EscapeBtnFunction},
        {btnChallenge->btn, &Home::ChallengeBtnFunction},
        {btnChallengeV2, &Home::ChallengeBtnFunction},
        {btnDailyChallenge->btn, &Home::DailyChallengeBtnFunction},
        {btnRescuePlay, &Home::RescuePlayBtnFunction},
        {btnRescueSkip, &Home::RescueSkipBtnFunction},
        {btnLuckyWheel->btn, &Home::LuckyWheelBtnFunction},
        {tabTicket, &Home::LuckyWheelBtnFunction},
        {btnShopGem->btn, &Home::ShopGemBtnFunction},
        {tabGold, &Home::ShopGemBtnFunction},
        {tabGem, &Home::ShopGemBtnFunction},
        {btnWatchAdsDaily, &Home::WatchAdsDailyBtnFunction},
    };
    for (const auto& [button, handler] : bindings)
        button->onClick.Add(*this, handler);
}

void ScreenHomeSaga::PlayBtnFunction() {
    const PlayerSecret& player = PlayerData();
    // All three conditions must hold to stop the player: with no lives left, level 4 still starts,
    // while level 5 gets the popup for more lives.
    if (GetGame().hasLifeToPlay && player.level >= UnlockLevel::LIVES_TO_PLAY && player.livesToPlay <= 0)
        UI().ShowScreen(UI().GetPopUpMoreLivesToPlay());
    else
        StartGame(GameMode::Normal, "normal");
}

void ScreenHomeSaga::RescuePlayBtnFunction() {
    StartGame(GameMode::Rescue, "rescue");
}

void ScreenHomeSaga::StartGame(GameMode mode, const std::string& modeName, const std::string& position) {
    // The mode must be set before the event, since the event carries no mode of its own.
    PlayerData().currentGameMode = mode;
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    Services().PushEvent(TrackingEvent::ClickBtnGoldMode("play", modeName, position));
}

void ScreenHomeSaga::RescueSkipBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnSkipRescue());
    // Moves on to the next rescue level without playing this one. The start button then falls back
    // to the race's for a player in a win streak, or else to the plain one.
    PlayerData().levelRescue++;
    const bool isRacing = GetGame().isHaveWinStreak && PlayerData().isInWinStreak;
    ShowGroupBtn(isRacing ? screenHomeWinStreak->groupBtnWinStreak.Get() : &btnPlay->GetNode());
    EventController::Notify(EventList::GamePlay::SKIP_HOME_RESCUE);
}

void ScreenHomeSaga::ShopBtnFunction() {
    UI().ShowScreen(UI().GetScreenShop());
    Services().PushEvent(TrackingEvent::ClickBtn("shopskin"));
}

void ScreenHomeSaga::SettingBtnFunction() {
    UI().ShowScreen(UI().GetPopUpHomeSettings());
}

void ScreenHomeSaga::ChallengeBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtn("challenge"));
    if (GetGame().challengeModeVersion == 2) {
        // Opens without a level check, because ShowUIChallenge keeps this version's button hidden
        // below the unlock level.
        UI().ShowScreen(UI().GetScreenChallenge());
    } else if (GetGame().challengeModeVersion == 1) {
        ShowScreenWithCondition(UI().GetScreenChallenge(), UnlockLevel::CHALLENGE, TweenPopUpChallenge(),
                                *imgPopupChallenge);
        PlayerData().isClickedBtnChallenge = true;
    }
}

void ScreenHomeSaga::EscapeBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("escape", "home"));
    UI().ShowScreen(UI().GetScreenEscape());
}

void ScreenHomeSaga::LuckyWheelBtnFunction() {
    // Sent before the level check, so taps on a locked wheel are counted too.
    Services().PushEvent(TrackingEvent::ClickBtnLuckyWheelPosition("lucky_wheel", "home"));
    ShowScreenWithCondition(UI().GetScreenLuckyWheel(), UnlockLevel::LUCKY_WHEEL, TweenPopUpLuckyWheel(),
                            *imgPopupLuckyWheel);
}

void ScreenHomeSaga::DailyChallengeBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtn("daily_puzzle"));
    ShowScreenWithCondition(UI().GetScreenDailyChallenge(), UnlockLevel::DAILY_CHALLENGE, TweenPopUpDailyChallenge(),
                            *imgPopupDailyChallenge);
}

void ScreenHomeSaga::ShopGemBtnFunction() {
    // The tracking event goes in as the callback, so it is sent only when the level lets the shop
    // open.
    ShowScreenWithCondition(UI().GetScreenShopGem(), UnlockLevel::GEM_SHOP, TweenPopUpShopGem(), *imgPopupShopGem,
                            [] { Services().PushEvent(TrackingEvent::ShowGemShop()); });
}

void ScreenHomeSaga::WatchAdsDailyBtnFunction() {
    Services().PushEvent(TrackingEvent::AdsDaily("adsdaily_home"));
    UI().EnqueuePopup(UI().GetPopUpWatchAdsDaily());
}

void ScreenHomeSaga::ShowScreenWithCondition(ScreenUI& screen, int unlockLevel, std::string_view tweenID, Image& bubble,
                                             const Action& onShown) {
    // The unlock level itself passes: for the lucky wheel, level 3 gets the bubble and level 4 the
    // screen.
    if (PlayerData().level < unlockLevel) {
        HomeTweens::PopUpBubble(bubble.GetNode(), tweenID);
        return;
    }
    UI().ShowScreen(screen);
    Invoke(onShown);
}

} // namespace Vorn
