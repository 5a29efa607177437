#pragma once

#include "core/hub/Controller.h"
#include "ui/screen/ScreenHandle.h"
#include "ui/screen/ScreenUI.h"

#include <deque>
#include <optional>

namespace Engine {
class Canvas;
class CanvasScaler;
class EventSystem;
} // namespace Engine

namespace Vorn {

/// The registry of every screen and popup below its node. It switches them, gives the focus and the game state to the
/// one opened last, and shows queued popups one at a time. All its events are synchronous and may nest.
class UIGroup : public Group<UIGroup> {
public:
    Ref<Canvas> canvas;
    Ref<CanvasScaler> canvasScaler;
    Ref<EventSystem> eventSystem;

    void LocateGroup() override;

    /// In the hierarchy order of the first call, which settles ties for the focus.
    const std::vector<Ref<ScreenUI>>& ListScreen();

    /// Hides what the screen asks to have hidden, then shows it.
    void ShowScreen(ScreenUI& screen);
    void HideScreen(ScreenUI& screen, bool isUseEffect);
    void HideAllScreens();
    int CountScreenShowing();
    bool IsPauseGame();

    /// Shows the popup now, or when those queued before it have hidden. One that is waiting already keeps its place.
    void EnqueuePopup(ScreenUI& popup);
    /// Drops the waiting popups; the one that shows stays.
    void ClearQueuePopup() { m_QueuePopup.clear(); }

// SCREEN(ScreenShop) declares the class and GetScreenShop().
#define SCREEN(Type)                                                                                                   \
    static ScreenHandle<class Type> Get##Type() {                                                                      \
        return ScreenHandle<Type>(#Type);                                                                              \
    }

    SCREEN(ScreenInGame)
    SCREEN(ScreenLevelWin)
    SCREEN(ScreenLevelLose)
    SCREEN(PopUpInGameSettings)
    SCREEN(PopUpHelperGemHelicopter)
    SCREEN(PopUpHelperGemHint)
    SCREEN(PopUpBoosterLife)
    SCREEN(PopUpExtraLife)
    SCREEN(PopUpMoreLivesToPlay)

    SCREEN(PopUpTutorialObstacle)
    SCREEN(PopUpTutorialBarrier)
    SCREEN(PopUpTutorialTrainTimer)
    SCREEN(PopUpTutorialImproveNotice)

    SCREEN(ScreenHomeSaga)
    SCREEN(ScreenHome)
    SCREEN(ScreenShop)
    SCREEN(ScreenShopGem)
    SCREEN(ScreenUnlockNewCar)
    SCREEN(ScreenLuckyWheel)
    SCREEN(ScreenChallenge)
    SCREEN(ScreenEscape)
    SCREEN(ScreenDailyChallenge)
    SCREEN(ScreenWinStreak)

    SCREEN(PopUpHomeSettings)
    SCREEN(PopUpHomeChallenge)
    SCREEN(PopUpHomeTicket)
    SCREEN(PopUpHomeGiftBox)
    SCREEN(PopUpRaceWinStreak)
    SCREEN(PopUpWatchAdsDaily)
    SCREEN(PopUpRating)
    SCREEN(PopUpSaveLost)
    SCREEN(PopUpLoseProgressWinStreak)

#undef SCREEN

private:
    void WireFocus();
    void OnScreenShow(ScreenUI& screen);
    void OnScreenHideDone(const ScreenUI& hidden);
    void TryShowNextPopup();
    void OnPopUpClosed();

    std::optional<std::vector<Ref<ScreenUI>>> m_ListScreen;
    std::deque<Ref<ScreenUI>> m_QueuePopup;
    Ref<ScreenUI> m_CurrentPopup;
    bool m_IsShowingPopup = false;
};

} // namespace Vorn
