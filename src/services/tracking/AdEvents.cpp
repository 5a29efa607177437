/*
 * Builds the ad events. Each constructor names its event through the base, which also brings the
 * shared parameters, and then adds what is particular to that ad.
 */
#include "services/tracking/AdEvents.h"

#include "services/tracking/EventContext.h"

namespace Vorn::TrackingEvent {

SFAPosition::SFAPosition(const std::string& position) : Level("sfa_position") {
    Add("position", position);
}

SRAPosition::SRAPosition(const std::string& position) : Level("sra_position") {
    Add("position", position);
}

// LevelState already brings the level, moves and vehicles. A position "shop" gives
// "reward_ads_shop".
RewardAds::RewardAds(const std::string& adsPosition) : LevelState("reward_ads_" + adsPosition) {}

RewardAdsGold::RewardAdsGold(const std::string& adsPosition) : Level("reward_ads_" + adsPosition + "_gold") {
    // Read when GetParams runs, so it is the balance at that moment, not at construction.
    AddContext("spare_gold", FromProfile(&PlayerSecret::gold));
}

RewardAdsGameMode::RewardAdsGameMode(const std::string& helperType, const std::string& playMode)
    : Level("reward_ads_" + helperType) {
    // Fixed now, unlike the Escape level below, which is read later.
    Add("play_mode", playMode);
    AddContext("escape_level", FromProfile(&PlayerSecret::levelUnpuzzleTracking));
}

AdsDaily::AdsDaily(const std::string& idBtn) : Level("click_btn_feature_adsdaily") {
    Add("id_button", idBtn);
    AddContext("adsdaily_progress", FromProfile(&PlayerSecret::totalRewardWatchedToday));
}

ShowAudioAds::ShowAudioAds() : LevelPlus("show_audio_ads") {}

CloseAudioAds::CloseAudioAds(bool isAutoClose) : LevelPlus("close_audio_ads") {
    AddFlag("auto_close", isAutoClose);
}

} // namespace Vorn::TrackingEvent
