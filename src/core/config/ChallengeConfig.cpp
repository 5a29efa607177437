/*
 * Prices the levels of the challenge ladders and decides when to tell the player that one can be
 * unlocked. Prices depend on the game's challenge version, while the notices weigh the profile's
 * gold and progress. Describe checks the lists on which the getters rely.
 */
#include "core/config/ChallengeConfig.h"

#include "engine/base/Record.h"

namespace Vorn {
namespace {

constexpr size_t CHALLENGE_VERSIONS = 2;
constexpr int SAGA_LEVELS_PER_HARD = 5;
constexpr size_t HARD_WINS_FOR_CRAZY = 10;

} // namespace

int ChallengeConfig::GetUnlockChallengeHardCost() const {
    // Versions count from 1, so version 2 reads entry 1. A version outside the list makes at()
    // throw.
    return unlockChallengeHardCost.at(GetGame().challengeModeVersion - 1);
}

int ChallengeConfig::GetUnlockChallengeCrazyCost() const {
    return unlockChallengeCrazyCost.at(GetGame().challengeModeVersion - 1);
}

bool ChallengeConfig::IsShowNotiHard() const {
    const PlayerSecret& player = PlayerData();
    // Every five levels passed allow one hard unlock: at level 12, 11 / 5 gives 2, so the notice
    // shows while fewer than two are unlocked.
    return player.gold >= GetUnlockChallengeHardCost() &&
           std::ssize(player.unlockedChallengeHard) < (player.level - 1) / SAGA_LEVELS_PER_HARD;
}

bool ChallengeConfig::IsShowNotiCrazy() const {
    const PlayerSecret& player = PlayerData();
    const size_t hardWins = player.completedChallengeHard.size();
    // Each hard win allows one crazy unlock, but only from ten wins on: nine wins show nothing,
    // and ten wins show it while at most nine are unlocked.
    return player.gold >= GetUnlockChallengeCrazyCost() && player.unlockedChallengeCrazy.size() < hardWins &&
           hardWins >= HARD_WINS_FOR_CRAZY;
}

void ChallengeConfig::Describe(Fields& fields) {
    FIELDS(fields, colorTextLevel, unlockChallengeHardCost, unlockChallengeCrazyCost);
    fields.Require(colorTextLevel.size() == 2, "colorTextLevel", "expected two colours");
    fields.Require(unlockChallengeHardCost.size() >= CHALLENGE_VERSIONS, "unlockChallengeHardCost",
                   "expected a cost for each challenge version");
    fields.Require(unlockChallengeCrazyCost.size() >= CHALLENGE_VERSIONS, "unlockChallengeCrazyCost",
                   "expected a cost for each challenge version");
}

} // namespace Vorn
