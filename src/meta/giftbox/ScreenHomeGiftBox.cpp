/*
 * Keeps the jigsaw box on the home in step with the player's piece count and flies pieces in and
 * prizes out. OnShow either draws the count at once or waits until a newly earned piece has
 * landed. A tap opens the popup when the box is full and a bubble otherwise. Both flights go
 * through Launch, which makes a used picture ready to fly again.
 */
#include "meta/giftbox/ScreenHomeGiftBox.h"

#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "engine/tween/Tweens.h"
#include "meta/home/HomeTweens.h"
#include "meta/home/UIButtonAnimation.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectGroup.h"

namespace Vorn {

namespace {

/// Indices into animDestination.
constexpr int GARAGE = 0, GOLD = 1, BOX = 2;
constexpr Vec2 PIECE_START{180, -500};
constexpr Vec2 PRIZE_START{0, 375};

} // namespace

void ScreenHomeGiftBox::Awake() {
    btnGiftBox->onClick.Add(*this, &ScreenHomeGiftBox::GiftBoxBtnFunction);
}

void ScreenHomeGiftBox::OnShow() {
    if (GetGame().sagaMapVersion != 3 || PlayerData().level <= 1)
        return;
    SetActive(btnGiftBox, true);
    if (!isShowAnimJigsaw)
        return SetGiftBoxPiecesDisplay();
    // The count is drawn on landing, so the box doesn't show the piece before it arrives. The flag
    // is cleared there too, so a flight that never completes is played again at the next show.
    Launch(*imgJigsawGiftBoxIcon, PIECE_START, BOX).OnComplete([this] {
        SetGiftBoxPiecesDisplay();
        isShowAnimJigsaw = false;
    });
}

void ScreenHomeGiftBox::SetGiftBoxPiecesDisplay(int pieces) {
    const bool isFull = pieces == PlayerSecret::MAX_JIGSAW_PIECES;
    // The plain picture is hidden when the box is full, so the button must tint a graphic that is
    // visible. This needs at least one entry in giftBoxPieces, whose last node has a child.
    btnGiftBox->targetGraphic = isFull ? giftBoxPieces.back()->Children().back()->Get<Graphic>() : imgGiftBoxBtn.Get();
    SetActive(imgGiftBoxBtn, !isFull);
    // Each node shows one whole state: two pieces light up index 1 alone, and 0 pieces none.
    for (int i = 0; i < std::ssize(giftBoxPieces); i++)
        SetActive(giftBoxPieces[i], pieces == i + 1);
    if (isFull) {
        btnGiftBoxFull->ResetAnimation();
        btnGiftBoxFull->PlayAnimation();
    }
}

void ScreenHomeGiftBox::GiftBoxBtnFunction() {
    if (PlayerData().JigsawPiecesSagaMap() >= PlayerSecret::MAX_JIGSAW_PIECES)
        UI().EnqueuePopup(UI().GetPopUpHomeGiftBox());
    else
        HomeTweens::PopUpBubble(imgPopUpGiftBox->GetNode(), TweenPopUpGiftBoxID());
}

void ScreenHomeGiftBox::ClaimGiftBoxReward(HomeGiftBoxType rewardType) {
    // Relies on the pieces having been spent already.
    SetGiftBoxPiecesDisplay();
    RectTransform& card = imgCarSkinCard->GetRectTransform();
    if (rewardType == HomeGiftBoxType::Gold) {
        // The card itself doesn't fly for gold; it is moved to give the coins their starting
        // point.
        card.SetAnchoredPosition(PRIZE_START);
        Effect().ShowEffectOnly(EffectType::Gold, card.GetNode().Position(),
                                animDestination[GOLD]->GetNode().Position());
    } else {
        imgCarSkinCard->SetSprite(Config().shopConfig->GetCarData().imgDisplay);
        Launch(card, PRIZE_START, GARAGE);
    }
}

Sequence ScreenHomeGiftBox::Launch(RectTransform& prize, Vec2 from, int destination) {
    Node& node = prize.GetNode();
    // An earlier flight would otherwise hide the prize in the middle of the new one. The lines
    // below undo what a finished flight leaves: a prize at its target, shrunk and inactive.
    Tweens::KillOwnedBy(node);
    prize.SetAnchoredPosition(from);
    node.SetLocalScale(1);
    node.SetActive(true);
    return HomeTweens::FlyInto(node, animDestination[destination]->GetNode());
}

} // namespace Vorn
