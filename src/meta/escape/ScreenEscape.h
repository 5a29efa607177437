#pragma once

#include "ui/screen/ScreenUI.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Vorn {

class UnpuzzleGiftBox;

namespace LevelCollection {
class UnpuzzleLevelCollectionScroller;
}

/// The Escape mode's map: the banners of five levels that are open, and one more to unlock.
class ScreenEscape : public ScreenUI {
public:
    Ref<Button> btnHome;
    Ref<Text> txtNotEnoughGold;
    Ref<RectTransform> verticalLayout;
    Ref<RectTransform> scrollFullView;
    Ref<LevelCollection::UnpuzzleLevelCollectionScroller> scrollerUnpuzzle;
    Ref<UnpuzzleGiftBox> screenGiftBox;

    std::string TweenNotEnoughGoldID() const { return "TweenNotEnoughGold" + GetNode().Name(); }

    void Show() override;
    /// Rebuilds the map from the profile, and jumps to the current level.
    void InitScroller();
    void NotEnoughGoldDisplay();
    void ShowGiftBoxScreen(int level);

private:
    void Start() override;
    void GetScrollViewFullSize();
    static void HomeBtnFunction();
};

} // namespace Vorn
