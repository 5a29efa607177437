#pragma once

#include "services/tracking/EventBases.h"

// Ads: where one was shown and what it earned the player.
namespace Vorn::TrackingEvent {

/// An interstitial is about to be shown.
struct SFAPosition : Level {
    explicit SFAPosition(const std::string& position);
};

/// A rewarded ad was watched to its reward.
struct SRAPosition : Level {
    explicit SRAPosition(const std::string& position);
};

struct RewardAds : LevelState {
    explicit RewardAds(const std::string& adsPosition);
};

struct RewardAdsGold : Level {
    explicit RewardAdsGold(const std::string& adsPosition);
};

struct RewardAdsGameMode : Level {
    RewardAdsGameMode(const std::string& helperType, const std::string& playMode);
};

struct AdsDaily : Level {
    explicit AdsDaily(const std::string& idBtn);
};

struct ShowAudioAds : LevelPlus {
    ShowAudioAds();
};

struct CloseAudioAds : LevelPlus {
    explicit CloseAudioAds(bool isAutoClose);
};

} // namespace Vorn::TrackingEvent
