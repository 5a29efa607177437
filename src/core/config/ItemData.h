#pragma once

#include "core/config/ListMaterialConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Vorn {

namespace Zoomjam {
class Car;
}

NAMED_ENUM(ItemState, Locked, Unlocked);

/// Something that the shop offers: a trail, or as CarData a car.
class ItemData : public BaseConfig {
public:
    /// What analytics call the item.
    std::string idEvent;
    /// The item's index in its catalogue, and what the profile stores.
    int id = 0;
    /// The saga level that gives the item; 0 when none does.
    int isUnlockedInLevel = 0;
    bool isUnlockedRandom = false;
    bool isUnlockByGiftBox = false;
    Sprite imgDisplay;

    void Describe(Fields& fields);
};

class CarData : public ItemData {
public:
    /// The car's file in assets/models.
    std::string model;
    /// The scene makes it from the model.
    Template<Zoomjam::Car> templateCar;
    ListMaterialConfig materialConfig;

    void Describe(Fields& fields);
};

} // namespace Vorn
