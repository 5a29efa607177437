/*
 * Builds the escape screen: a scrolling map of level banners under a fixed header, with a gift
 * overlay on top. BuildEscapeScreen lays these out from back to front and stores the parts in the
 * screen's fields. BuildMap does not make the banners; it gives the scroller BuildBanner as a
 * template, which builds one cell with its levels and the offer to unlock more. The gift overlay
 * shares the gold counter of the header.
 */
#include "scene/meta/escape/EscapeLayout.h"

#include "engine/canvas/Shine.h"
#include "meta/escape/UnpuzzleGiftBox.h"
#include "meta/escape/UnpuzzleLevelCollection.h"
#include "scene/kit/Widgets.h"
#include "scene/meta/GiftOverlayLayout.h"

namespace Vorn {
namespace {

using namespace LevelCollection;

constexpr float HEADER_HEIGHT = 400;
constexpr float BANNER_HEIGHT = UnpuzzleLevelCollectionScroller::BANNER_HEIGHT;
constexpr float BAY_WIDTH = 190;

/// The hands lie in a layer of their own, so that the next level does not cover one.
UnpuzzleLevelCollectionItem& BuildLevel(Kit::Element bay, Kit::Element hand) {
    auto& item = bay.Add<UnpuzzleLevelCollectionItem>();
    // The states share one spot and are stacked: current, done, locked. The locked picture blocks,
    // so a tap on it does not reach the buttons beneath.
    item.button = bay.PictureButton("btnPlay", "escape/node_current").Sound(Kit::Click::Play);
    item.btnCompleted = bay.PictureButton("btnCompleted", "escape/node_done");
    item.imgLocked = bay.Picture("imgLocked", "escape/node_locked").Blocking();
    // The opened box shows once the waiting one no longer covers it.
    item.giftBoxSmall = bay.Picture("giftBoxSmall", "gifts/escape_open").Size(84).At(36, 42);
    item.imgGiftBoxBig = bay.Picture("imgGiftBoxBig", "gifts/escape_closed").Size(230).At(0, 26).Sway(4, 1.2f);
    item.textLevel = bay.Label("textLevel", "1", Kit::Outlined).FontSize(56).Width(104).At(0, -14);

    const auto pointer = hand.Group("handTutorial").Size(100).At(0, 0).Hidden();
    pointer.Picture("icons/hand").Pivot(0.4f, 0.96f).At(26, 0).Rotate(35).Scale(0.62f);
    item.handTutorial = pointer;
    return item;
}

void BuildOffer(UnpuzzleLevelCollectionPath& path, Kit::Element cell) {
    const auto board = cell.Picture("imgBoardLockedBanner", "escape/board").Size(900, 330).At(Kit::Top, 0, -415);
    path.imgBoardLockedBanner = board;
    board.Label("title", "Unlock 5 more levels", Kit::Heading).Width(700).At(0, 84);
    // The caption is empty because the price stands in its place. Both buttons are 350 wide and
    // 190 off the middle, which leaves a gap of 30 between them.
    const auto gold = board.Button("btnUnlockBannerGold", "", Kit::Sun).Size(350, 140).At(-190, -34);
    path.btnUnlockBannerGold = gold;
    path.txtGoldCost = gold.Price("txtGoldCost", "icons/coin");
    path.uiShinyBtnUnlockBannerGold = gold.Shiny();
    path.btnUnlockBannerAds = board.Button("btnUnlockBannerAds", "Free", Kit::Blue).Size(350, 140).At(190, -34).Ad();
}

MapScroller::BaseMapBigItem& BuildBanner(Node& root) {
    const auto cell = Kit::Element(root).Size(1080, BANNER_HEIGHT);
    auto& path = cell.Add<UnpuzzleLevelCollectionPath>();
    BuildOffer(path, cell);

    const auto banner = cell.Group("banner").Size(1000, BANNER_HEIGHT).At(Kit::Top, 0, -BANNER_HEIGHT / 2 - 16);
    banner.Picture("escape/banner");
    path.imgGiftBanner = banner.Picture("imgGiftBanner", "escape/banner_gift");
    const auto bays = banner.Group("bays");
    // Lies between the bays and the hands: it covers the levels and blocks their taps, while a
    // hand would still show above it.
    path.imgLockedBanner = banner.Picture("imgLockedBanner", "escape/banner_locked").Blocking();
    const auto hands = banner.Group("hands");
    for (int i = 0; i < LEVELS_PER_BANNER; ++i) {
        const auto place = [&](Kit::Element layer) {
            // Subtracting 2 centres a row of five: indices 0 to 4 land at -380, -190, 0, 190 and
            // 380. Both layers use the same sum, so a hand stays on its level.
            return layer.Group("bay").Size(150, 160).At((i - 2) * BAY_WIDTH, 8);
        };
        path.listItem.push_back(BuildLevel(place(bays), place(hands)));
    }
    return path;
}

UnpuzzleLevelCollectionScroller& BuildMap(Kit::Element view) {
    // Invisible but blocking, so a drag that starts between the banners is still caught.
    const auto map = view.Plain("scrollerUnpuzzle", Color::WHITE.WithAlpha(0)).Blocking();
    map.Clip().Add<RecyclingList>().margin = 100;
    auto& scroller = map.Add<UnpuzzleLevelCollectionScroller>();
    scroller.isReverseScroll = false;
    scroller.templateBigItem = {"escapeBanner", BuildBanner};
    return scroller;
}

UnpuzzleGiftBox& BuildGift(Kit::Element layer) {
    auto& gift = layer.Add<UnpuzzleGiftBox>();
    const auto box = BuildGiftOverlay(gift, -380, UnpuzzleGiftBox::REWARD_HEIGHT).Scale(1.25f);
    gift.imgGiftBoxClose = box.Picture("imgGiftBoxClose", "gifts/escape_closed");
    const auto open = box.Picture("imgGiftBoxOpen", "gifts/escape_base");
    gift.imgGiftBoxOpen = open;

    // The lid's picture undoes the closed pose, so that it lies on the box then and ends up tilted.
    const auto lid = open.Group("imgGiftBoxLid").Size(100).At(0, 0);
    const Vec2 closed = gift.m_GiftBoxLidClosePosition;
    // The inner turn cancels the close rotation, and the offset, applied in that levelled frame,
    // cancels the close position. With a close position of (10, 20) and a rotation of 15 degrees,
    // the picture ends up level at (0, 0). If the offset were applied outside the turn, it would
    // be rotated too and miss the box.
    lid.Group("tilt").Rotate(-gift.m_GiftBoxLidCloseRotation.z).Picture("gifts/escape_lid").At(-closed.x, -closed.y);
    gift.imgGiftBoxLid = lid;
    // Must follow BuildGiftOverlay, as nothing else here sets rewardRectTransform.
    gift.txtGold = gift.rewardRectTransform;
    layer.Safe().Label("txtDesc", "Tap on screen to close").At(Kit::Bottom, 0, 60);
    return gift;
}

} // namespace

void BuildEscapeScreen(ScreenEscape& screen) {
    const Kit::Element root(screen);
    root.Tiled("ground", "escape/ground").Blocking();
    const auto safe = root.Safe();
    screen.verticalLayout = safe;

    // The view starts at 390, 10 units under the lower edge of the header, and runs 60 past the
    // bottom of the safe area, so no gap shows at either end of the map.
    const auto view = safe.Group("scrollFullView").Fill(0, HEADER_HEIGHT - 10, 0, -60);
    screen.scrollFullView = view;
    screen.scrollerUnpuzzle = BuildMap(view);

    // Reaches past the top of the safe area, where the ground would otherwise show above the
    // header.
    safe.Plain("sky", Color::Hex(0x45a9e0)).Band(Kit::Top, 400, 199);
    safe.Picture("escape/header").At(Kit::Top, 0, -HEADER_HEIGHT / 2);
    safe.Label("title", "ESCAPE", Kit::Grand).Width(400).At(Kit::Top, 0, -100);
    screen.btnHome = safe.IconButton("btnHome", "icons/home").At(Kit::TopLeft, 100, -100);
    const auto gold = Kit::CurrencyCounter(safe, "gold", Kit::Currency::Gold).At(Kit::TopRight, -160, -100);
    screen.txtNotEnoughGold = safe.Label("txtNotEnoughGold", "Not enough gold!", Kit::Title).At(0, 200).Hidden();

    screen.screenGiftBox = BuildGift(root.Group("screenGiftBox"));
    // The gift gets the counter of the header and not one of its own, so there is one amount to
    // keep up to date.
    screen.screenGiftBox->txtCurrentGold = gold;
}

} // namespace Vorn
