#include "ui/hud/ChallengeInGame.h"

#include "core/flow/GamePlayGroup.h"

namespace Vorn {

// Both titles, since a level whose time ran out under the last moving vehicles continues without its timer.
void ChallengeInGame::SetLevel() {
    WriteChallengeTitle(*txtLevelTimer);
    WriteChallengeTitle(*txtLevel);
}

void ChallengeInGame::AddCountdownTime(const Node& carPos, float increaseTime) {
    SetTimeCountdown(timeCountdown + increaseTime, !GamePlay().IsGameOver());
    uiChallengePool->ActiveParticleBonusTime(carPos);
}

void ChallengeInGame::OnShow() {
    const bool hasTimer = timeCountdown > 0;
    ShowTimerGroup(hasTimer);
    if (GetGame().challengeModeVersion == 2)
        RefreshBarrierButtons(*this);
    if (hasTimer) {
        StartCountdown();
        PlayTalkbox(true);
    }
}

void ChallengeInGame::ShowTimerGroup(bool hasTimer) {
    SetActive(groupImageLevelMoves, !hasTimer);
    SetActive(groupImageLevelTimer, hasTimer);
}

} // namespace Vorn
