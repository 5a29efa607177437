/*
 * Runs a repeating timer that makes one button of the home at a time play its animation. Awake
 * completes the list by feature flag, OnEnable filters it by level and starts the timer, and
 * OnDisable stops the timer and resets the buttons.
 */
#include "meta/home/ScreenHomeButtonAnim.h"

#include "core/random/RandomUtils.h"
#include "engine/tween/Tweens.h"

namespace Vorn {

namespace {

constexpr float FIRST_DELAY = 2;
constexpr float INTERVAL = 5;

} // namespace

void ScreenHomeButtonAnim::Awake() {
    if (GetGame().hasGemShop)
        buttonAnimations.insert(buttonAnimations.end(), buttonAnimationsGemShop.begin(), buttonAnimationsGemShop.end());
    else
        buttonAnimations.push_back(btnShopThemeOld);
    if (GetGame().isHaveWinStreak)
        buttonAnimations.push_back(btnRaceWinStreak);
}

void ScreenHomeButtonAnim::OnEnable() {
    m_ButtonAbleToAnimate.clear();
    for (const Ref<UIButtonAnimation>& button : buttonAnimations)
        if (button && PlayerData().level >= button->unlockLevel)
            m_ButtonAbleToAnimate.push_back(button);
    PlayOneAfter(FIRST_DELAY);
}

void ScreenHomeButtonAnim::OnDisable() {
    Tweens::Kill(TweenID());
    for (UIButtonAnimation* button : m_ButtonAbleToAnimate)
        if (button)
            button->ResetAnimation();
}

std::string ScreenHomeButtonAnim::TweenID() const {
    return fmt::format("ScreenHomeButtonAnim{}", InstanceId());
}

// Each firing arms the next under the same id, so one kill ends the chain. Turns fall at about 2,
// 7 and 12 seconds.
void ScreenHomeButtonAnim::PlayOneAfter(float seconds) {
    Tweens::Delay(*this, seconds, [this] {
        PlayOne();
        PlayOneAfter(INTERVAL);
    }).SetId(TweenID());
}

void ScreenHomeButtonAnim::PlayOne() {
    std::vector<Ref<UIButtonAnimation>> candidates = m_ButtonAbleToAnimate;
    // With a single unlocked button, that one plays once and later turns find no candidate, while
    // the timer runs on.
    std::erase(candidates, m_LastBtnAnimation.Get());
    if (candidates.empty())
        return;
    m_LastBtnAnimation = RandomUtils::Sample(candidates);
    m_LastBtnAnimation->PlayAnimation();
}

} // namespace Vorn
