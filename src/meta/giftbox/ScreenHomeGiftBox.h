#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/input/Button.h"
#include "engine/tween/Tween.h"

#include <array>
#include <vector>

namespace Vorn {

class UIButtonAnimation;

NAMED_ENUM(HomeGiftBoxType, CarSkin, Gold);

/// The box on the home that fills with jigsaw pieces in map version 3: the piece that flies in, the tap that opens it,
/// and the prize that flies out.
class ScreenHomeGiftBox : public GameBehaviour {
public:
    /// A piece was earned, and flies in when the home next shows.
    bool isShowAnimJigsaw = false;

    /// Where a won car, won gold and a new piece fly.
    std::array<Ref<RectTransform>, 3> animDestination;
    /// The box with one piece, with two, and so on.
    std::vector<Ref<Node>> giftBoxPieces;
    Ref<UIButtonAnimation> btnGiftBoxFull;
    Ref<Button> btnGiftBox;
    Ref<Graphic> imgGiftBoxBtn;
    Ref<Image> imgPopUpGiftBox;
    Ref<Image> imgCarSkinCard;
    Ref<RectTransform> imgJigsawGiftBoxIcon;

    void OnShow();
    void SetGiftBoxPiecesDisplay() { SetGiftBoxPiecesDisplay(PlayerData().JigsawPiecesSagaMap()); }
    void SetGiftBoxPiecesDisplay(int pieces);
    /// Only shows the prize; it has been given already.
    void ClaimGiftBoxReward(HomeGiftBoxType rewardType);

protected:
    void Awake() override;

private:
    std::string TweenPopUpGiftBoxID() const { return "TweenPopUpGiftBoxID" + GetNode().Name(); }
    void GiftBoxBtnFunction();
    Sequence Launch(RectTransform& prize, Vec2 from, int destination);
};

} // namespace Vorn
