#include "ui/result/ResultPanel.h"

#include "services/ServicesController.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

constexpr int FIRST_MODE_HOME_LEVEL = 3;

} // namespace

void ResultPanel::OnDisable() {
    ++m_Showing;
    m_IsLeaving = false;
}

void ResultPanel::OnClick(Button& button, Action handler) {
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
        if (!std::exchange(m_IsLeaving, true))
            reward();
    };
    Services().ShowRewardAds(WhileShown(rewardOnce), {}, true);
}

void ResultPanel::LeaveByInterstitial(const std::string& position, Action navigate) {
    BeginLeaving();
    Services().ShowFullAdsBefore(position, WhileShown(std::move(navigate)));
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
