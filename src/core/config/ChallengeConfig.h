#pragma once

#include "core/config/BaseConfig.h"
#include "engine/base/Color.h"

namespace Vorn {

/// The prices and colours of the two challenge ladders.
class ChallengeConfig : public BaseConfig {
public:
    /// The level label of a hard challenge, then of a crazy one.
    std::vector<Color> colorTextLevel;
    /// Gold, one entry for each Game::challengeModeVersion.
    std::vector<int> unlockChallengeHardCost;
    std::vector<int> unlockChallengeCrazyCost;

    int GetUnlockChallengeHardCost() const;
    int GetUnlockChallengeCrazyCost() const;

    /// Whether the player can unlock another level of the ladder right now.
    bool IsShowNotiHard() const;
    bool IsShowNotiCrazy() const;

    void Describe(Fields& fields);
};

} // namespace Vorn
