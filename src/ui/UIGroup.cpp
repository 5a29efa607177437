/*
 * Finds the screens below its node and controls which of them show. ShowScreen hides others and
 * then opens the target; the events wired in LocateGroup lead back to OnScreenShow and
 * OnScreenHideDone, which settle the order, the focus and the game state. A queued popup goes the
 * same way, and its hide event starts the next. These events can fire inside the calls that cause
 * them, so the queue's state must be right before a screen is shown.
 */
#include "ui/UIGroup.h"

#include "core/flow/GamePlayGroup.h"

#include <algorithm>

namespace Vorn {

void UIGroup::LocateGroup() {
    Group::LocateGroup();
    for (ScreenUI* screen : ListScreen()) {
        screen->LocateScreen();
        NameScreen(*screen);
    }
    // Wired here rather than in Start, since the first screen is shown from the hub's own start step.
    WireFocus();
}

const std::vector<Ref<ScreenUI>>& UIGroup::ListScreen() {
    // An empty optional means not searched yet, so a search that finds nothing is not repeated
    // either. Screens added later do not join the list.
    if (!m_ListScreen) {
        const std::vector<ScreenUI*> screens = GetNode().GetAllInChildren<ScreenUI>(true);
        m_ListScreen.emplace(screens.begin(), screens.end());
    }
    return *m_ListScreen;
}

void UIGroup::ShowScreen(ScreenUI& screen) {
    if (screen.isHideAllOtherScreen) {
        // This includes the target if it is up already, so it opens afresh.
        HideAllScreens();
    } else {
        for (const Ref<ScreenUI>& other : screen.listHideNoEffect)
            HideScreen(*other, false);
        for (const Ref<ScreenUI>& other : screen.listHideHaveEffect)
            HideScreen(*other, true);
    }
    screen.Show();
}

void UIGroup::HideScreen(ScreenUI& screen, bool isUseEffect) {
    if (!screen.IsShow())
        return;
    if (isUseEffect)
        screen.Hide();
    else
        screen.SetActive(false);
    screen.SetShowOrder(0);
}

void UIGroup::HideAllScreens() {
    for (ScreenUI* screen : ListScreen())
        HideScreen(*screen, false);
}

int UIGroup::CountScreenShowing() {
    return static_cast<int>(std::ranges::count_if(ListScreen(), &ScreenUI::IsShow));
}

bool UIGroup::IsPauseGame() {
    return std::ranges::any_of(ListScreen(),
                               [](ScreenUI* screen) { return screen->IsShow() && screen->IS_PAUSE_GAME(); });
}

void UIGroup::EnqueuePopup(ScreenUI& popup) {
    // Looks by address through the waiting popups only; the one on show has left the queue and can
    // be queued again.
    if (std::ranges::find(m_QueuePopup, &popup, &Ref<ScreenUI>::Get) != m_QueuePopup.end())
        return;
    m_QueuePopup.push_back(popup);
    TryShowNextPopup();
}

void UIGroup::WireFocus() {
    for (ScreenUI* screen : ListScreen()) {
        screen->onShow.Add(*this, [this, screen] { OnScreenShow(*screen); });
        screen->onHideDone.Add(*this, [this, screen] { OnScreenHideDone(*screen); });
    }
}

void UIGroup::OnScreenShow(ScreenUI& screen) {
    // The order is a count and not a running number: once a lower screen has closed, the next to
    // open can get the number of one still up.
    screen.SetShowOrder(CountScreenShowing());
    GamePlay().SetGameState(screen);
    for (ScreenUI* other : ListScreen())
        if (other != &screen && other->IsShow())
            other->LostFocus();
}

void UIGroup::OnScreenHideDone(const ScreenUI& hidden) {
    ScreenUI* top = nullptr;
    // On a tie the strict comparison keeps the screen listed first.
    for (ScreenUI* screen : ListScreen())
        if (screen->IsShow() && (!top || screen->ShowOrder() > top->ShowOrder()))
            top = screen;
    if (top) {
        GamePlay().SetGameState(top);
        top->HaveFocus(hidden.HideBeganAt());
    }
    if (m_IsShowingPopup && m_CurrentPopup == &hidden)
        OnPopUpClosed();
}

void UIGroup::TryShowNextPopup() {
    if (m_IsShowingPopup || m_QueuePopup.empty())
        return;
    // Set before ShowScreen, whose events may queue another popup; that one then waits its turn.
    m_IsShowingPopup = true;
    // A copy, since pop_front destroys the queue's own reference.
    const Ref<ScreenUI> popup = m_QueuePopup.front();
    m_QueuePopup.pop_front();
    // It becomes current only once it shows: making way for it may hide it, and that must not count as closing it.
    m_CurrentPopup = nullptr;
    ShowScreen(*popup);
    m_CurrentPopup = popup;
}

void UIGroup::OnPopUpClosed() {
    // Must come first, or TryShowNextPopup would return at once.
    m_IsShowingPopup = false;
    TryShowNextPopup();
}

} // namespace Vorn
