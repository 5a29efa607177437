#pragma once

#include "engine/base/TypeName.h"
#include "ui/screen/BasePopup.h"

// Each of these makes a switched-off node that fills its parent and is named after T, puts a T on it and hands that to
// its layout function.
namespace Vorn {

Node& AddFillingNode(Node& parent, std::string name, bool isActive = true);
void SetUpPopup(ScreenUI& popup);

/// A layer of a level screen.
template <class T>
T& AddLayer(Node& parent, void (*build)(T&)) {
    T& layer = AddFillingNode(parent, TypeName(typeid(T)), false).template Add<T>();
    build(layer);
    return layer;
}

/// A screen that replaces everything else when it opens.
template <class T>
void AddScreen(Node& screens, void (*build)(T&)) {
    AddLayer(screens, build).isHideAllOtherScreen = true;
}

/// A screen or a BasePopup that opens over what shows, and in front of the other popups.
template <class T>
void AddPopup(Node& popups, void (*build)(T&)) {
    SetUpPopup(AddLayer(popups, build));
}

} // namespace Vorn
