/*
 * Builds the two sides of the jigsaw gift: the box button on the home, and the popup that opens
 * the box. AddGiftBox puts the button into an entry column and the flying pictures on the stage,
 * then wires both to one ScreenHomeGiftBox. BuildGiftBoxPopup stacks the box, the turning card and
 * the reward on one stage, with the card and the reward hidden until they are due.
 */
#include "scene/meta/home/GiftBoxLayout.h"

#include "meta/giftbox/PopUpHomeGiftBox.h"
#include "meta/home/UIButtonAnimation.h"

namespace Vorn {

namespace {

constexpr float BOX_SIZE = 640;
// Shared by the back of the card and the front in the reward, so the card keeps its size when one
// replaces the other.
constexpr float CARD_SCALE = 1.5f;

Skeleton& AddOpeningBox(Kit::Element stage) {
    const auto root = stage.Group("giftBoxSkeleton");
    // The pivot lies 0.4 of the height below the centre. The sum gives -0.4 * 640 - 200 = -456,
    // which puts the centre of the box at -200.
    const auto box = root.Group("box").Size(BOX_SIZE).Pivot(0.5f, 0.1f).At(0, -0.4f * BOX_SIZE - 200);
    box.Glow(900, Kit::SUN).Named("light").At(0, 60);
    box.Picture("base", "gifts/saga_base").Fill();
    box.Picture("lid", "gifts/saga_lid").Fill();
    return root.Add<Skeleton>("jigsaw_box");
}

Skeleton& AddTurningCard(Kit::Element stage) {
    const auto root = stage.Group("cardSkeleton").Scale(CARD_SCALE).Hidden();
    root.Picture("card", "gifts/card_back_car");
    return root.Add<Skeleton>("jigsaw_box");
}

void AddReward(PopUpHomeGiftBox& popup, Kit::Element stage) {
    const auto reward = stage.Group("rewardObj").Size(100).At(0, 0).Hidden();
    popup.rewardObj = reward;
    reward.Rays(1500);
    reward.Picture("gifts/card_front").Scale(CARD_SCALE);

    // The car and the gold lie on the same card. Each has its caption as a child, so showing or
    // hiding the picture takes the words along.
    const auto car = reward.Picture("imgCarSkin", "cars/side_coral").Size(500, 380).At(0, 40).Pulse(0.025f, 1.8f);
    car.Label("caption", "New car!", Kit::Heading).At(0, -290);
    popup.imgCarSkin = car;
    const auto gold = reward.Picture("imgGold", "rewards/coins_medium").Size(440, 380).At(0, 60);
    gold.Label("caption", fmt::format("+{}", PopUpHomeGiftBox::GOLD_REWARD), Kit::Grand).At(0, -290);
    popup.imgGold = gold;
}

} // namespace

ScreenHomeGiftBox& AddGiftBox(const EntryColumn& column, Kit::Element stage, Kit::Element garage, Kit::Element gold) {
    const auto root = stage.Group("screenHomeGiftBox");
    auto& widget = root.Add<ScreenHomeGiftBox>();
    widget.imgJigsawGiftBoxIcon = root.Picture("imgJigsawGiftBoxIcon", "icons/jigsaw").Size(260).Hidden();
    widget.imgCarSkinCard = root.Picture("imgCarSkinCard", "cars/side_coral").Size(500, 380).Hidden();

    const auto button = column.column.PictureButton("btnGiftBox").Size(148, 156).Hidden();
    widget.btnGiftBox = button;
    // Filled by position: garage, gold, box button. The order must match the one by which the
    // widget picks a target.
    widget.animDestination = {garage, gold, button};
    widget.imgGiftBoxBtn = button.Picture("imgGiftBoxBtn", "gifts/saga_pieces_0").Size(196);
    // The index is the number of pieces minus one. With a maximum of 4, the loop adds 1 to 3
    // pieces at indices 0 to 2, and the full look follows at index 3. The look without pieces is
    // imgGiftBoxBtn, outside the list.
    for (int pieces = 1; pieces < PlayerSecret::MAX_JIGSAW_PIECES; pieces++)
        widget.giftBoxPieces.push_back(button.Picture(fmt::format("gifts/saga_pieces_{}", pieces)).Size(196).Hidden());

    const auto full = button.Group("btnGiftBoxFull").Hidden();
    full.Rays(330);
    full.Picture("icon", "gifts/saga_pieces_4").Size(196);
    widget.giftBoxPieces.push_back(full);
    widget.btnGiftBoxFull = MakeLively(full, "wiggle", 0);
    widget.btnGiftBoxFull->isLoop = true;

    button.Label("caption", "Gift", Kit::Outlined).FontSize(36).At(Kit::Bottom, 0, -32);
    widget.imgPopUpGiftBox =
        column.Bubble(button, "imgPopUpGiftBox", "Win <sprite=icons/jigsaw> levels to fill the box");
    return widget;
}

void BuildGiftBoxPopup(PopUpHomeGiftBox& popup) {
    const Kit::Element root(popup);
    root.Backdrop().Paint(Kit::SHADE.WithAlpha(0.9f));
    const auto stage = root.Safe().Group("stage").Size(1080, 1500).At(0, 80);
    popup.giftBoxSkeleton = AddOpeningBox(stage);
    popup.cardSkeleton = AddTurningCard(stage);
    AddReward(popup, stage);
    stage.Ribbon("ribbon", "Jigsaw gift", Kit::Teal).At(0, 600);

    popup.btnClaim = stage.Button("btnClaim", "Claim").At(0, -560);
    // Puts the ad button and the refusal under one switch. The ad button has the same place as
    // btnClaim, so the two are alternatives.
    const auto claimAds = stage.Group("claimAdsObj");
    popup.claimAdsObj = claimAds;
    popup.btnClaimAds = claimAds.Button("btnClaimAds", "Claim", Kit::Sun).Ad().At(0, -560);
    popup.btnNoThanks = claimAds.Link("btnNoThanks", "No thanks").At(0, -720);
}

} // namespace Vorn
