/*
 * Offers free gems for watching an ad, then makes the player wait. The end of the wait is kept in
 * the player's data, and RefreshUI compares it with the clock to show either the button or a
 * countdown.
 */
#include "meta/shop/UIClaimGemAds.h"

#include "engine/canvas/Text.h"
#include "engine/platform/Clock.h"
#include "engine/tween/Tweens.h"
#include "meta/shop/UICurrencyEffect.h"
#include "services/ServicesController.h"
#include "ui/widgets/UIButtonDisable.h"
#include "ui/widgets/Utilities.h"

namespace Vorn {
namespace {

// A moment and not a duration, so the wait also runs while the game is closed.
int64_t EndOfFullWait() {
    return Clock::Now().AddHours(UIClaimGemAds::WAIT_HOURS).Ticks();
}

} // namespace

void UIClaimGemAds::Awake() {
    // Every host names its widget alike, so the name alone would let one stop the countdown of another.
    m_TweenCountdown = fmt::format("TweenClaimGemAds{}{}", GetNode().Name(), GetNode().InstanceId());
    claimBtn->btn->onClick.Add(*this, &UIClaimGemAds::ClaimBtnFunction);
}

void UIClaimGemAds::OnDisable() {
    Tweens::Kill(m_TweenCountdown);
}

// A wait that ends exactly now already counts as over.
void UIClaimGemAds::RefreshUI() {
    const double remaining = (DateTime(PlayerData().nextClaimedFreeGemTime) - Clock::Now()).TotalSeconds();
    const bool isClaimable = remaining <= 0;
    SetActive(claimableObj, isClaimable);
    SetActive(disableObj, !isClaimable);
    claimBtn->SetButtonState(isClaimable);
    if (!isClaimable)
        CountDown(static_cast<float>(remaining));
}

// The value falls from the seconds left to 0 in that same number of seconds, so it is the time
// left: from 90, it reads 60 after 30 seconds. That holds only with linear easing. At the end
// RefreshUI asks the clock again.
void UIClaimGemAds::CountDown(float seconds) {
    const auto write = [this](float secondsLeft) {
        txtTimeCountdown->SetText(
            Utilities::GetCachedCountdownTime(static_cast<int>(secondsLeft), TimeFormat::HoursMinutesSeconds));
    };
    write(seconds);
    Tweens::Kill(m_TweenCountdown);
    Tweens::Value(*this, seconds, 0, seconds, write).SetEase(Ease::Linear).SetId(m_TweenCountdown).OnComplete([this] {
        RefreshUI();
    });
}

void UIClaimGemAds::ClaimBtnFunction() {
    const auto reward = [this] {
        currencyEffect->PlayEffect(EffectType::Gem, GEMS);
        // Must precede the refresh, which would otherwise still find the gems claimable.
        PlayerData().nextClaimedFreeGemTime = EndOfFullWait();
        RefreshUI();
    };
    Services().ShowRewardAds(reward, nullptr, true);
}

} // namespace Vorn
