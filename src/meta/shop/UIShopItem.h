#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"

namespace Vorn {

class ItemData;

/// A cell of the shop: one car or trail, whether it is owned and in use, and the ways to get it.
class UIShopItem : public GameBehaviour {
public:
    void Init(const ItemData& item);
    void Display(const std::vector<int>& ownedList, int equippedId);
    /// What saga map version 3 adds to Display for a car: its gift-box mark and its label.
    void DisplaySagaMapV3(const std::vector<int>& ownedList);
    /// Labels an item as new for a day after it was unlocked. Without a recorded moment the label stays as it is.
    void DisplayTextNew(const std::vector<int>& ownedList, const std::map<int, int64_t>& unlockTimes);
    void OnClick();
    /// Puts that car in front of a trail; a car's cell has none.
    void ShowCar(const Sprite& car);

    const ItemData* data = nullptr;
    Ref<Button> btn;
    Ref<RectTransform> rect;
    Ref<Image> imgCardOwned;
    Ref<Image> imgFrameEquipped;
    Ref<Image> imgLocked;
    Ref<Image> imgUnlocked;
    Ref<Image> imgIconRandom;
    Ref<Image> imgIconLevel;
    Ref<Text> txtLevelUnlock;
    Ref<Image> imgIconGiftBox;
    Ref<Image> txtNew;
    /// The player's car, on the locked and on the owned look of a trail.
    std::vector<Ref<Image>> imgCars;

private:
    void Start() override { btn->onClick.Add(*this, &UIShopItem::OnClick); }
};

} // namespace Vorn
