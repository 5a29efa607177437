#include "core/config/ItemData.h"

#include "engine/base/Record.h"

namespace Vorn {

void ItemData::Describe(Fields& fields) {
    FIELDS(fields, idEvent, id);
    OPTIONAL_FIELDS(fields, isUnlockedInLevel, isUnlockedRandom, isUnlockByGiftBox);
    FIELDS(fields, imgDisplay);
}

void CarData::Describe(Fields& fields) {
    ItemData::Describe(fields);
    FIELDS(fields, model, materialConfig);
    // The reveal of a new car paints it in the fifth.
    fields.Require(materialConfig.materials.size() >= 5, "materialConfig", "expected at least five paints");
}

} // namespace Vorn
