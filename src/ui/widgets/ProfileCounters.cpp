/*
 * Feeds profile amounts into counting texts: forced when the counter is enabled, counted when its
 * change event arrives. Helper counters also swap between two icons.
 */
#include "ui/widgets/ProfileCounters.h"

#include "core/config/GameConfig.h"
#include "core/config/ScreenConfigs.h"
#include "engine/canvas/Image.h"

namespace Vorn {

void ProfileCounter::OnEnable() {
    Observe(m_ChangeEvent, &ProfileCounter::OnChange);
    Display(Amount(), true, m_CountTime);
}

void ProfileCounter::OnChange() {
    if (GetNode().IsActiveInHierarchy())
        Display(Amount(), false, m_CountTime);
}

int TicketTextCountAnimation::Amount() const {
    // With a limit of 99, 120 tickets show as 99; with a limit of 0 they show as 120.
    return limitDisplay > 0 ? std::min(PlayerData().ticket, limitDisplay) : PlayerData().ticket;
}

void UITextHelperCount::Display(int amount, bool force, float duration) {
    if (GetGame().hasGemShop)
        iconAds->SetSprite(Config().inGameConfig->iconUnavailable);
    SetTargetValue(amount, force, duration);
    SetActive(iconAvailable, amount > 0);
    SetActive(iconAds, amount == 0);
}

} // namespace Vorn
