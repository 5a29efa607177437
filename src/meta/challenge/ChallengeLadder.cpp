/*
 * Gathers the costs, rewards and progress lists of the hard or the crazy ladder, and decides when
 * a level opens. Of binds references into the player's data, so a change made through a ladder
 * changes the profile itself. Hard levels open by saga progress and crazy ones by hard wins.
 */
#include "meta/challenge/ChallengeLadder.h"

#include "core/GameBehaviour.h"
#include "core/config/ChallengeConfig.h"
#include "core/config/GameConfig.h"

#include <fmt/format.h>

namespace Vorn::LevelCollection {

// The result is a view and must not outlive the player data. Any type other than Hard gets the
// crazy ladder.
ChallengeLadder ChallengeLadder::Of(ChallengeLevelCollectionItemType type) {
    PlayerSecret& player = GameAccess::PlayerData();
    const ChallengeConfig& config = *GameAccess::Config().challengeConfig;
    if (type == ChallengeLevelCollectionItemType::Hard)
        return {.mode = GameMode::ChallengeHard,
                .unlockCost = config.GetUnlockChallengeHardCost(),
                .rewardAmount = 1,
                .currentLevel = player.levelChallengeHard,
                .unlocked = player.unlockedChallengeHard,
                .played = player.playedChallengeHard,
                .completed = player.completedChallengeHard};
    return {.mode = GameMode::ChallengeCrazy,
            .unlockCost = config.GetUnlockChallengeCrazyCost(),
            .rewardAmount = 2,
            .currentLevel = player.levelChallengeCrazy,
            .unlocked = player.unlockedChallengeCrazy,
            .played = player.playedChallengeCrazy,
            .completed = player.completedChallengeCrazy};
}

int ChallengeLadder::HardWins() {
    return static_cast<int>(GameAccess::PlayerData().completedChallengeHard.size());
}

bool ChallengeLadder::IsReached(int level) const {
    // The comparison is strict: hard level 3 needs the player at level 16 or above, as Condition
    // asks for level 15 to be completed.
    if (mode == GameMode::ChallengeHard)
        return GameAccess::PlayerData().level > SAGA_LEVELS_PER_HARD_LEVEL * level;
    // Crazy level 4 opens with the fourth hard win.
    return HardWins() >= level;
}

// Must name the same thresholds as IsReached.
std::string ChallengeLadder::Condition(int level) const {
    if (mode == GameMode::ChallengeHard)
        return fmt::format("Complete\nlevel {}", SAGA_LEVELS_PER_HARD_LEVEL * level);
    return fmt::format("Complete\n{} hard levels", level);
}

} // namespace Vorn::LevelCollection
