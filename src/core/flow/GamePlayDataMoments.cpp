// The moments of the profile against a wall clock that the player may set back at any time.

#include "core/flow/GamePlayData.h"
#include "engine/platform/Clock.h"
#include "meta/race/Race.h"
#include "meta/shop/UIClaimGemAds.h"
#include "meta/ticket/ScreenHomeTicket.h"

namespace Vorn {

void GamePlayData::KeepMomentsWithinWaits() {
    PlayerSecret& player = PlayerData();
    // What has happened can only have happened by now.
    for (int64_t* past : {&player.lastTickPlayTime, &player.startTickPlayTime, &player.lastLogInDay,
                          &player.completeWinStreakTime, &player.tempCompleteWinStreakTime})
        PlayerSecret::KeepWithinWait(*past, {});
    for (std::map<int, int64_t>* unlocks : {&player.unlockedCarSkinTime, &player.unlockedTrailTime})
        for (auto& [id, moment] : *unlocks)
            PlayerSecret::KeepWithinWait(moment, {});

    PlayerSecret::KeepWithinWait(player.lastTicketShowTime, TimeSpan::FromHours(ScreenHomeTicket::WAIT_HOURS));
    PlayerSecret::KeepWithinWait(player.nextClaimedFreeGemTime, TimeSpan::FromHours(UIClaimGemAds::WAIT_HOURS));
    PlayerSecret::KeepWithinWait(player.nextClaimedFreeLifeTime, TimeSpan{TWENTY_MINUTES});
    PlayerSecret::KeepWithinWait(player.endWinStreakTime, TimeSpan::FromHours(Race::HOURS));
    // A day of rewarded ads that ends after tonight was counted while the clock was ahead, and is over.
    if (PlayerSecret::KeepWithinWait(player.resetWatchAdsDailyTime, GetEndOfDay() - Clock::Now()))
        player.resetWatchAdsDailyTime = 0;
}

} // namespace Vorn
