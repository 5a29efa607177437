/*
 * Guards the ways out of a result panel, so that one showing is left once and late callbacks do
 * nothing. Button handlers pass through Listen, which ignores presses while the panel is leaving.
 * Ad callbacks pass through WhileShown, which drops them once the panel has been disabled.
 */
#include "ui/result/ResultPanel.h"

#include "engine/canvas/input/TapGuard.h"
#include "services/ServicesController.h"
#include "ui/UIGroup.h"
#include "ui/tutorial/TutorialController.h"

namespace Vorn {

namespace {

constexpr int FIRST_MODE_HOME_LEVEL = 3;

} // namespace

void ResultPanel::OnDisable() {
    // Outdates each callback wrapped so far: one that kept 4 finds 5 and does nothing, even if the
    // panel is showing again.
    ++m_Showing;
    m_IsLeaving = false;
}

void ResultPanel::OnClick(Button& button, Action handler) {
    Listen(button, std::move(handler));
}

void ResultPanel::OnPayingClick(Button& button, Action handler) {
    button.GetNode().GetOrAdd<TapGuard>().AskForALook();
    Listen(button, std::move(handler));
}

void ResultPanel::Listen(Button& button, Action handler) {
    button.onClick.Add(*this, [this, handler] {
        if (!m_IsLeaving)
            handler();
    });
}

Action ResultPanel::WhileShown(Action action) {
    return [this, showing = m_Showing, action] {
        if (showing == m_Showing)
            action();
    };
}

void ResultPanel::LeaveByRewardAd(Action reward) {
    const auto rewardOnce = [this, reward] {
        // The flag is set only when the reward arrives, so an ad closed without one leaves the
        // buttons working. The exchange lets a repeated callback through just once.
        if (!std::exchange(m_IsLeaving, true))
            reward();
    };
    Services().ShowRewardAds(WhileShown(rewardOnce), {}, true);
}

// When no interstitial shows, the card that explains what was new on the level comes in its place; one that shows
// has explained it already.
void ResultPanel::LeaveByInterstitial(const std::string& position, Action navigate) {
    BeginLeaving();
    // Shared because both callbacks run after this function may have returned, and one reads what
    // the other wrote.
    const auto isAdShown = std::make_shared<bool>(false);
    const Action go = WhileShown(std::move(navigate));
    Services().ShowFullAdsBefore(
        position,
        [isAdShown, go] {
            if (*isAdShown)
                go();
            else
                TutorialController::ExplainNewMechanicBefore(go);
        },
        [isAdShown] { *isAdShown = true; });
}

void ResultPanel::StartNewGame() {
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void ResultPanel::LeaveFor(ScreenUI& screen) {
    UI().ShowScreen(screen);
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
}

bool ResultPanel::HasModeHome() {
    return GetGame().isHaveUnpuzzleMode && PlayerData().level >= FIRST_MODE_HOME_LEVEL;
}

} // namespace Vorn
