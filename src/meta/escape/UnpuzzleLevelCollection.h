#pragma once

#include "meta/collection/BaseLevelCollectionItem.h"
#include "meta/collection/BaseLevelCollectionScroller.h"

namespace Engine {
class Shine;
}

namespace Vorn::LevelCollection {

inline constexpr int LEVELS_PER_BANNER = ESCAPE_LEVELS_PER_BANNER;
inline constexpr int LEVELS_PER_GIFT = 10;

/// A level on the Escape map. Its play button starts the player's current level, whichever that is.
class UnpuzzleLevelCollectionItem : public BaseLevelCollectionItem {
public:
    Ref<Image> imgLocked;
    Ref<Image> giftBoxSmall;
    Ref<RectTransform> handTutorial;
    /// The look of a passed level, and the way to its gift.
    Ref<Button> btnCompleted;
    Ref<Image> imgGiftBoxBig;

    void SetData(int level) override;
    void SetLevelState(bool /*isLock*/, bool /*isCurrentPlay*/) override {}
    using BaseLevelCollectionItem::SetLevelState;

private:
    void OnDisable() override { HideHand(); }
    void Display();
    void ShowHand();
    void HideHand();
    static void Play();
    void Claim();
};

/// A banner of five levels. The one that is locked offers itself for gold or for an ad.
class UnpuzzleLevelCollectionPath : public BaseLevelCollectionPath {
public:
    Ref<Shine> uiShinyBtnUnlockBannerGold;
    Ref<Button> btnUnlockBannerGold;
    Ref<Button> btnUnlockBannerAds;
    Ref<Image> imgBoardLockedBanner;
    Ref<Image> imgLockedBanner;
    Ref<Image> imgGiftBanner;
    Ref<Text> txtGoldCost;

    void SetData(int scrollIndex) override;

private:
    void Start() override;
    bool IsLocked() const { return ScrollIndex() == PlayerData().unlockedUnpuzzleBannerCount; }
    void DisplayPrice();
    void UnlockByGold();
    static void UnlockByAd();
    static void UnlockBanner();

    int m_UnlockCost = 0;
};

/// It must run from the top down, since it finds the locked banner's tall cell by its place in the list.
class UnpuzzleLevelCollectionScroller : public BaseLevelCollectionScroller {
public:
    static constexpr float BANNER_HEIGHT = 240;
    static constexpr float LOCKED_BANNER_HEIGHT = 600;

    float GetCellViewSize(int dataIndex) override;
    void JumpToLevelProgress() override { JumpBefore(CurrentLevel()); }
};

} // namespace Vorn::LevelCollection
