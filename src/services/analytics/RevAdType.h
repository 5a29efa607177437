#pragma once

#include "engine/base/NamedEnum.h"

namespace Vorn {

/// The ad formats whose revenue is summed apart.
NAMED_ENUM(RevAdType, BANNER, INTER, REWARD, INTER_N_REWARD);

/// What the names of the type's count milestones start with.
constexpr const char* RevEventPrefix(RevAdType type) {
    constexpr const char* PREFIXES[] = {"rev_banner_", "rev_inter_", "rev_reward_", "rev_inter_n_reward_"};
    return PREFIXES[static_cast<int>(type)];
}

} // namespace Vorn
