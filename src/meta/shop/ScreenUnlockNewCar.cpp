/*
 * Runs a reveal from the screen's side. Showing it hides the next button, turns the caller's
 * choice into a strategy and starts the drive in; the showcase calls back on arrival to bring up
 * the button, and pressing that starts the drive out.
 */
#include "meta/shop/ScreenUnlockNewCar.h"

#include "core/audio/AudioController.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/ConfettiGroup.h"

namespace Vorn {
namespace {

constexpr float NEXT_DELAY = 0.3f;

} // namespace

void ScreenUnlockNewCar::Awake() {
    AddButtonHideOnClick(*btnNext, [this] { m_UnlockCarStrategy->ShowUnlockCarOut(); });
}

// The choice is read here, so setting it later affects only the next showing.
void ScreenUnlockNewCar::Show() {
    ScreenUI::Show();
    SetActive(btnNext, false);
    m_UnlockCarStrategy = DetermineStrategy(*GamePlay().envUnlockNewCar->GetNode().Get<EnvUnlockNewCar>());
    m_UnlockCarStrategy->ShowUnlockCarIn();
}

std::unique_ptr<IUnlockCarStrategy> ScreenUnlockNewCar::DetermineStrategy(EnvUnlockNewCar& showcase) const {
    switch (unlockCarStrategy) {
    case UnlockCarStrategy::Gameplay: return std::make_unique<GameplayUnlockCarStrategy>(showcase);
    case UnlockCarStrategy::Shop: return std::make_unique<ShopUnlockCarStrategy>(showcase);
    case UnlockCarStrategy::Regular: break;
    }
    // Outside the switch, so that every path returns a strategy.
    return std::make_unique<RegularUnlockCarStrategy>(showcase);
}

void ScreenUnlockNewCar::ShowButtonNext() {
    Tweens::Delay(*this, NEXT_DELAY, [this] {
        SetActive(btnNext, true);
        GetAudioController().PlayAudio(EventList::Audio::UNLOCK_NEW_CAR, false);
        Pool::Get<ConfettiGroup>().ShowConfetti();
    });
}

} // namespace Vorn
