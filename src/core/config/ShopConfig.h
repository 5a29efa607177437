#pragma once

#include "core/config/ItemData.h"
#include "engine/base/Action.h"

namespace Vorn {

/// The catalogue of cars and trails, their prices, and the operations on the profile's lists of owned items. None of
/// them saves the profile.
class ShopConfig : public BaseConfig {
public:
    /// What SetItemData deals out to the items, by index.
    struct Authoring {
        std::vector<ListMaterialConfig> materialConfigs;
        std::vector<Template<Zoomjam::Car>> carTemplate;
        std::vector<Sprite> imgCarDisplay;
        std::vector<Sprite> imgTrailDisplay;
    };

    Sprite trailCardBack;
    int carUnlockRandomCost = 0;
    /// Without the gem shop, then with it.
    std::vector<int> trailUnlockRandomCost;
    std::vector<CarData> carItemData;
    std::vector<ItemData> trailItemData;

    /// The car in use.
    const CarData& GetCarData() const;
    /// The car that a saga level gives, or null.
    const CarData* GetCarData(int level) const;
    /// Whether the level gives a car that the player does not own yet.
    bool IsUnlockNewCar(int level) const;

    static ItemState GetItemState(const std::vector<int>& ownedList, int itemId);
    static ItemState GetItemState(const std::vector<int>& ownedList, const ItemData& item);
    /// Unlocking appends the id even when it is there; locking removes it once.
    static void SetItemState(std::vector<int>& ownedList, const ItemData& item, ItemState value);
    /// The same, and on saga map version 3 the moment of the first unlock is noted.
    static void SetItemState(std::vector<int>& ownedList, std::map<int, int64_t>& unlockTimes, int itemId,
                             ItemState value);

    /// Makes sure that the player owns the first car and the first trail.
    static void OwnFirstItems(PlayerSecret& player);
    /// Puts the first car or trail, which every player owns, in place of one in use that the catalogue does not have.
    void KeepItemsInUse(PlayerSecret& player) const;

    /// Each picks anew among the items not yet owned, and gives null when none is left.
    const ItemData* GetRandomCarItemData() const;
    const ItemData* GetRandomTrailItemData() const;
    const ItemData* GetRandomGiftBoxCarItemData() const;

    int GetTrailUnlockRandomCost() const;
    /// Gives the player a random trail and puts it to use. Either callback may be empty.
    void ClaimRandomTrail(const Action& trailNull, const std::function<void(int id)>& trailAvailable) const;
    /// Whether the player can pay for a random unlock that has something left to give.
    bool IsAnyItemUnlockable() const;

    /// Numbers the items and hands them their pictures, templates and paints: the step that fills in a new catalogue.
    void SetItemData(const Authoring& lists);

    void Describe(Fields& fields);
};

} // namespace Vorn
