#pragma once

#include "scene/meta/home/HomeEntry.h"

namespace Vorn {

class PopUpHomeGiftBox;
class ScreenHomeGiftBox;

/// The box goes into the column; its prizes fly over the stage to the garage or the gold.
ScreenHomeGiftBox& AddGiftBox(const EntryColumn& column, Kit::Element stage, Kit::Element garage, Kit::Element gold);
void BuildGiftBoxPopup(PopUpHomeGiftBox& popup);

} // namespace Vorn
