/*
 * Counts uses and reports chosen counts to analytics, and reports button clicks under the event of
 * the challenge mode in play.
 */
#include "ui/level/LevelTracking.h"

#include "core/GameBehaviour.h"
#include "core/util/ListHelper.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/tracking/TrackingEvents.h"

#include <fmt/format.h>

namespace Vorn::LevelTracking {

void CountUse(int& count, const std::string& prefix) {
    // Raises the caller's own count through the reference. With the prefix "use_helper_plane_car",
    // a count of 4 becomes 5, and "use_helper_plane_car_5" is sent if the list for that prefix
    // holds 5. Without a table the use still counts, but nothing is sent.
    ++count;
    ServicesController& services = GameAccess::Services();
    const auto& table = services.config->adjustEventConfig;
    if (table && ListOps::ListHelper::Contains(table->GetListUseEvent(prefix), count))
        services.PushEvent(fmt::format("{}_{}", prefix, count));
}

void PushChallengeClick(const std::string& button) {
    const GameMode mode = GameAccess::PlayerData().currentGameMode;
    if (mode == GameMode::ChallengeHard || mode == GameMode::ChallengeCrazy)
        GameAccess::Services().PushEvent(TrackingEvent::ClickBtnInChallengeMode(button));
    else if (mode == GameMode::DailyChallenge)
        GameAccess::Services().PushEvent(TrackingEvent::ClickBtnInDailyChallenge(button));
}

} // namespace Vorn::LevelTracking
