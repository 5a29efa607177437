/*
 * Keeps the catalogue of cars and trails and answers what a player owns, can buy or receives at
 * random. An item counts as owned when its id is in one of the profile's lists, which the static
 * methods change. Random picks first filter for items that are eligible and not owned, then draw
 * from what is left. Ids double as catalogue positions: SetItemData deals them out, Describe
 * checks them, and KeepItemsInUse brings a stored choice back into range so that it can serve as
 * an index.
 */
#include "core/config/ShopConfig.h"

#include "core/random/RandomUtils.h"
#include "core/util/ListHelper.h"
#include "engine/base/Record.h"
#include "engine/platform/Clock.h"

namespace Vorn {
namespace {

/// The paints of the gift-box cars follow those of this many other cars.
constexpr int PAINTS_BEFORE_GIFT_CARS = 4;

bool HasGiftBoxCars() {
    return GameAccess::GetGame().sagaMapVersion == 3;
}

bool IsRandom(const ItemData& item) {
    return item.isUnlockedRandom;
}

bool IsOnSale(const ItemData& item) {
    // On saga map version 3 a gift-box car is off sale even when it is marked as random; on other
    // versions the random mark alone decides.
    return item.isUnlockedRandom && !(item.isUnlockByGiftBox && HasGiftBoxCars());
}

bool IsGift(const ItemData& item) {
    return item.isUnlockByGiftBox;
}

template <class Item>
std::vector<const ItemData*> NotOwned(const std::vector<Item>& catalogue, const std::vector<int>& owned,
                                      bool (*isEligible)(const ItemData&)) {
    std::vector<const ItemData*> items;
    // The pointers lead into the catalogue itself, not to copies, so they hold only while that
    // vector is neither resized nor replaced.
    for (const ItemData& item : catalogue)
        if (isEligible(item) && ShopConfig::GetItemState(owned, item) == ItemState::Locked)
            items.push_back(&item);
    return items;
}

const ItemData* PickOne(const std::vector<const ItemData*>& items) {
    return items.empty() ? nullptr : RandomUtils::Sample(items);
}

void SetOwned(std::vector<int>& ownedList, int itemId, ItemState value) {
    if (value == ItemState::Unlocked)
        ownedList.push_back(itemId);
    else if (const auto found = std::ranges::find(ownedList, itemId); found != ownedList.end())
        ownedList.erase(found);
}

template <class Item>
bool IsNumberedInOrder(const std::vector<Item>& catalogue) {
    // Ids 0, 1, 2 pass; 0, 2 or 1, 2 fail, and so does an empty catalogue.
    for (int index = 0; const ItemData& item : catalogue)
        if (item.id != index++)
            return false;
    return !catalogue.empty();
}

} // namespace

const CarData& ShopConfig::GetCarData() const {
    return carItemData.at(PlayerData().currentSkinIndex);
}

const CarData* ShopConfig::GetCarData(int level) const {
    const auto found = std::ranges::find(carItemData, level, &CarData::isUnlockedInLevel);
    // The test for a level above 0 keeps level 0 from matching the items whose 0 means that no
    // level gives them.
    return level > 0 && found != carItemData.end() ? &*found : nullptr;
}

bool ShopConfig::IsUnlockNewCar(int level) const {
    const CarData* car = GetCarData(level);
    return car && GetItemState(PlayerData().unlockedCarSkin, *car) == ItemState::Locked;
}

ItemState ShopConfig::GetItemState(const std::vector<int>& ownedList, int itemId) {
    return ListOps::ListHelper::Contains(ownedList, itemId) ? ItemState::Unlocked : ItemState::Locked;
}

ItemState ShopConfig::GetItemState(const std::vector<int>& ownedList, const ItemData& item) {
    return GetItemState(ownedList, item.id);
}

void ShopConfig::SetItemState(std::vector<int>& ownedList, const ItemData& item, ItemState value) {
    SetOwned(ownedList, item.id, value);
}

void ShopConfig::SetItemState(std::vector<int>& ownedList, std::map<int, int64_t>& unlockTimes, int itemId,
                              ItemState value) {
    SetOwned(ownedList, itemId, value);
    // An existing entry is left alone by try_emplace, and locking does not remove one, so an item
    // that is locked and unlocked again keeps its first time.
    if (value == ItemState::Unlocked && GetGame().sagaMapVersion == 3)
        unlockTimes.try_emplace(itemId, Clock::Now().Ticks());
}

void ShopConfig::OwnFirstItems(PlayerSecret& player) {
    // Unlocking appends without looking, so the state is tested first; otherwise each call would
    // add another 0 to the lists.
    for (std::vector<int>* ownedList : {&player.unlockedCarSkin, &player.unlockedTrail})
        if (GetItemState(*ownedList, 0) == ItemState::Locked)
            SetOwned(*ownedList, 0, ItemState::Unlocked);
}

void ShopConfig::KeepItemsInUse(PlayerSecret& player) const {
    // With 6 cars, 5 is the last index kept; 6 or -1 falls back to 0.
    if (player.currentSkinIndex < 0 || player.currentSkinIndex >= std::ssize(carItemData))
        player.currentSkinIndex = 0;
    if (player.currentTrailIndex < 0 || player.currentTrailIndex >= std::ssize(trailItemData))
        player.currentTrailIndex = 0;
}

const ItemData* ShopConfig::GetRandomCarItemData() const {
    return PickOne(NotOwned(carItemData, PlayerData().unlockedCarSkin, IsOnSale));
}

const ItemData* ShopConfig::GetRandomTrailItemData() const {
    return PickOne(NotOwned(trailItemData, PlayerData().unlockedTrail, IsOnSale));
}

const ItemData* ShopConfig::GetRandomGiftBoxCarItemData() const {
    return PickOne(NotOwned(carItemData, PlayerData().unlockedCarSkin, IsGift));
}

int ShopConfig::GetTrailUnlockRandomCost() const {
    return trailUnlockRandomCost[GetGame().hasGemShop ? 1 : 0];
}

void ShopConfig::ClaimRandomTrail(const Action& trailNull, const std::function<void(int id)>& trailAvailable) const {
    const ItemData* trail = GetRandomTrailItemData();
    if (!trail)
        return Invoke(trailNull);
    // The callback runs before the profile changes, so it still finds the new trail locked and the
    // old one in use.
    if (trailAvailable)
        trailAvailable(trail->id);
    PlayerSecret& player = PlayerData();
    player.currentTrailIndex = trail->id;
    SetItemState(player.unlockedTrail, player.unlockedTrailTime, trail->id, ItemState::Unlocked);
}

bool ShopConfig::IsAnyItemUnlockable() const {
    const PlayerSecret& player = PlayerData();
    return (player.gold >= carUnlockRandomCost && !NotOwned(carItemData, player.unlockedCarSkin, IsRandom).empty()) ||
           (player.gold >= GetTrailUnlockRandomCost() &&
            !NotOwned(trailItemData, player.unlockedTrail, IsRandom).empty());
}

void ShopConfig::SetItemData(const Authoring& lists) {
    for (int index = 0; ItemData & trail : trailItemData) {
        // The authoring lists need an entry for each item, since at() throws when one is too
        // short.
        trail.imgDisplay = lists.imgTrailDisplay.at(index);
        trail.idEvent = "a0" + std::to_string(index);
        // The index moves on only here, after the picture and the event name have used it.
        trail.id = index++;
    }
    int randomCars = 0;
    int giftCars = 0;
    for (int index = 0; CarData & car : carItemData) {
        car.imgDisplay = lists.imgCarDisplay.at(index);
        car.templateCar = lists.carTemplate.at(index);
        car.id = index++;
        if (car.id == 0) {
            car.idEvent = "b00";
            car.materialConfig = lists.materialConfigs.at(0);
        }
        if (car.isUnlockByGiftBox) {
            car.idEvent = "c0" + std::to_string(++giftCars);
            // The line above has already raised giftCars, so the first gift car is "c01" with
            // paint list 4 + 1 = 5, and the second is "c02" with list 6.
            car.materialConfig = lists.materialConfigs.at(PAINTS_BEFORE_GIFT_CARS + giftCars);
        } else if (car.isUnlockedRandom) {
            car.idEvent = "b0" + std::to_string(++randomCars);
        }
    }
    SetDirtyAndSave();
}

void ShopConfig::Describe(Fields& fields) {
    FIELDS(fields, trailCardBack, carUnlockRandomCost, trailUnlockRandomCost, carItemData, trailItemData);
    fields.Require(trailUnlockRandomCost.size() == 2, "trailUnlockRandomCost", "expected two prices");
    fields.Require(IsNumberedInOrder(carItemData), "carItemData", "expected ids that count up from 0");
    fields.Require(IsNumberedInOrder(trailItemData), "trailItemData", "expected ids that count up from 0");
}

} // namespace Vorn
