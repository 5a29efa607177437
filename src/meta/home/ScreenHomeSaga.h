#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Routine.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

namespace SagaMap {
class HomeSagaMapScroller;
}
class ScreenHomeGiftBox;
class ScreenHomeTicket;
class ScreenHomeWinStreak;
class UIButtonDisable;

/// The home: the saga map, the start button and the way into every feature. Each Show works everything out afresh from
/// the profile and the flags, so others only change those, or leave a one-shot request here for the next Show.
class ScreenHomeSaga : public ScreenUI {
public:
    /// The requests: build the map a frame late, let the car drive up to its level, open the daily challenge.
    bool isDelayFrameInitSagaMap = false;
    bool isPlayCarSagaMapAnim = false;
    bool isShowDailyChallenge = false;

    Ref<SagaMap::HomeSagaMapScroller> homeSagaMapScroller;
    Ref<ScreenHomeTicket> screenHomeTicket;
    Ref<ScreenHomeGiftBox> screenHomeGiftBox;
    Ref<ScreenHomeWinStreak> screenHomeWinStreak;

    Ref<Button> tabGold, tabTicket, tabGem;
    Ref<Text> txtCurrentGold, txtCurrentGem;
    Ref<Image> tabLivesToPlay;
    Ref<Button> btnSetting;

    /// The start buttons; one of these groups shows at a time, or else the race's.
    Ref<Button> btnPlay;
    Ref<Node> groupBtnEscape, groupBtnChallenge, groupBtnRescue;
    Ref<Button> btnEscapeStart, btnEscape;
    Ref<Button> btnChallengeStart, btnChallengeV2;
    Ref<Button> btnRescuePlay, btnRescueSkip;

    /// The entries, their badges, and the bubbles that say when they unlock.
    Ref<UIButtonDisable> btnLuckyWheel, btnChallenge, btnDailyChallenge, btnShopGem;
    Ref<Button> btnShop, btnShopCar, btnWatchAdsDaily;
    Ref<Image> imgNotiLuckyWheel, imgNotiChallenge, imgNotiChallengeV2, imgNotiDailyChallenge, imgNotiShopGem,
        imgNotiShopCar, imgNotiWatchAdsDaily;
    Ref<Image> imgPopupLuckyWheel, imgPopupChallenge, imgPopupDailyChallenge, imgPopupShopGem;

    /// Refreshes the screen even when it shows already.
    /// Starts the next level of the saga, and reports from where.
    static void StartGame(GameMode mode, const std::string& modeName, const std::string& position = "home");

    void Show() override;
    void ShowGroupBtn(const Node* group);
    void ShowUIWatchAdsDaily();

    void PlayBtnFunction();
    void RescuePlayBtnFunction();
    void RescueSkipBtnFunction();
    void ShopBtnFunction();
    void SettingBtnFunction();
    void ChallengeBtnFunction();
    void EscapeBtnFunction();
    void LuckyWheelBtnFunction();
    void DailyChallengeBtnFunction();
    void ShopGemBtnFunction();
    void WatchAdsDailyBtnFunction();

protected:
    void Awake() override { InitEvent(); }

private:
    void InitEvent();
    void InitSagaMap();
    Routine InitSagaMapNextFrame();
    void ShowUIChallenge();
    void ShowUIGemShop();
    void ShowUILivesToPlay();
    void ShowUIDailyChallenge();
    static void SetDailyChallengeData();
    Routine OpenDailyChallengeSoon();

    void ShowScreenWithCondition(ScreenUI& screen, int unlockLevel, std::string_view tweenID, Image& bubble,
                                 const Action& onShown = {});
    std::string TweenPopUpLuckyWheel() const { return "TweenPopUpLuckyWheel" + GetNode().Name(); }
    std::string TweenPopUpChallenge() const { return "TweenPopUpChallenge" + GetNode().Name(); }
    std::string TweenPopUpDailyChallenge() const { return "TweenPopUpDailyChallenge" + GetNode().Name(); }
    std::string TweenPopUpShopGem() const { return "TweenPopUpShopGem" + GetNode().Name(); }
};

} // namespace Vorn
