/*
 * Fills a shop cell in two stages. Init keeps a pointer to the item and sets what does not depend
 * on the player; Display and the methods after it compare that item with the owned list to choose
 * which images show. Init must therefore come first, and the ItemData must outlive the cell's use
 * of it.
 */
#include "meta/shop/UIShopItem.h"

#include "core/config/ShopConfig.h"
#include "engine/platform/Clock.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn {

void UIShopItem::Init(const ItemData& item) {
    data = &item;
    imgLocked->SetSprite(item.imgDisplay);
    imgUnlocked->SetSprite(item.imgDisplay);
    txtLevelUnlock->SetText(std::to_string(item.isUnlockedInLevel));
}

void UIShopItem::Display(const std::vector<int>& ownedList, int equippedId) {
    const bool isOwned = ShopConfig::GetItemState(ownedList, *data) == ItemState::Unlocked;
    // The locked and the unlocked look are separate images, so the button's target graphic has to
    // change with the one that shows.
    btn->targetGraphic = isOwned ? imgUnlocked : imgLocked;
    SetActive(imgLocked, !isOwned);
    SetActive(imgUnlocked, isOwned);
    SetActive(imgCardOwned, isOwned);
    SetActive(imgIconRandom, data->isUnlockedRandom);
    // While levels give no cars, the mark would be a promise that is never kept.
    SetActive(imgIconLevel, data->isUnlockedInLevel > 0 && GetGame().isLevelUnlockCar);
    SetActive(imgFrameEquipped, equippedId == data->id);
}

void UIShopItem::DisplaySagaMapV3(const std::vector<int>& ownedList) {
    // Overrides the random mark that Display sets, so it has to run after it: an item with both
    // flags shows only the gift box.
    SetActive(imgIconRandom, data->isUnlockedRandom && !data->isUnlockByGiftBox);
    SetActive(imgIconGiftBox, data->isUnlockByGiftBox);
    DisplayTextNew(ownedList, PlayerData().unlockedCarSkinTime);
}

void UIShopItem::DisplayTextNew(const std::vector<int>& ownedList, const std::map<int, int64_t>& unlockTimes) {
    const auto unlocked = unlockTimes.find(data->id);
    // Needs a recorded time and ownership. An owned item unlocked 23 hours ago shows the label; at
    // 25 hours this hides it.
    if (unlocked != unlockTimes.end() && ShopConfig::GetItemState(ownedList, *data) == ItemState::Unlocked)
        SetActive(txtNew, (Clock::Now() - DateTime(unlocked->second)).ticks <= TimeSpan::TICKS_PER_DAY);
}

void UIShopItem::ShowCar(const Sprite& car) {
    for (Image* image : imgCars)
        image->SetSprite(car);
}

void UIShopItem::OnClick() {
    Services().PushEvent(TrackingEvent::ClickBtnCollection(data->idEvent));
}

} // namespace Vorn
