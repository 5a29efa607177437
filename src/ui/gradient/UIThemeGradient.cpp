/*
 * Picks a theme from the game mode and the player's level each time the node is enabled, hands one
 * of its two gradients to the UIFullGradient and gives the image the colour of one of that
 * gradient's keys. The public setters run the same last step for a given level or theme.
 */
#include "ui/gradient/UIThemeGradient.h"

#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "engine/canvas/Image.h"
#include "ui/UIGroup.h"
#include "ui/gradient/UIFullGradient.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/scenery/ThemeConfig.h"

namespace Vorn {

void UIThemeGradient::OnEnable() {
    if (GetGame().sagaMapVersion <= 1)
        return;
    const PlayerSecret& player = PlayerData();
    // Outside the in-game screen the last mode played does not count, and the saga level decides.
    const bool isInLevel = UI().GetScreenInGame()->GetNode().IsActiveInHierarchy();
    switch (isInLevel ? player.currentGameMode : GameMode::Normal) {
    case GameMode::Normal:
    // The saga level is passed one lower, so level 1 asks for theme 0; challenge levels go in
    // unchanged.
    case GameMode::Rescue: SetThemeGradient(player.level - 1); break;
    case GameMode::ChallengeHard: SetThemeGradientChallenge(player.levelChallengeHard); break;
    case GameMode::ChallengeCrazy: SetThemeGradientChallenge(player.levelChallengeCrazy); break;
    case GameMode::DailyChallenge:
        // On a day without a theme the image keeps the look it had.
        if (const ThemeData* today = Config().dailyChallengeConfig->GetDailyChallengeThemeData())
            SetThemeGradient(*today);
        break;
    case GameMode::Escape: break;
    }
}

void UIThemeGradient::SetThemeGradient(int level) {
    SetThemeGradient(Config().themeConfig->GetThemeData(level));
}

void UIThemeGradient::SetThemeGradientChallenge(int level) {
    SetThemeGradient(Config().themeConfig->GetThemeDataChallenge(level));
}

void UIThemeGradient::SetThemeGradient(const ThemeData& theme) {
    if (!m_UIFullGradient)
        m_UIFullGradient = GetNode().Get<UIFullGradient>();
    const bool isTop = m_GradientPosition == GradientPosition::Top;
    const Gradient& gradient = theme.gradients.at(isTop ? 0 : 1);
    // The top gradient gives the image its second key and the bottom one its first, so both the
    // colour and the alpha keys must reach that far.
    const size_t outerKey = isTop ? 1 : 0;
    m_UIFullGradient->SetGradient(gradient);
    m_Image->SetColor(gradient.colorKeys.at(outerKey).color.WithAlpha(gradient.alphaKeys.at(outerKey).alpha));
}

} // namespace Vorn
