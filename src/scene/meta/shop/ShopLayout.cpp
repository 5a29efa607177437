/*
 * Builds the shop: a podium with the chosen item on top, two tabs, a shelf with one scrolling list
 * per tab and a row of buttons below. BuildShop reads the shop config just to learn how many cells
 * each list needs. A cell is made with all its states stacked, and the parts are stored in
 * UIShopItem and ScreenShop, which show and hide them.
 */
#include "scene/meta/shop/ShopLayout.h"

#include "core/config/ConfigFile.h"
#include "core/config/ShopConfig.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "meta/shop/ShopPodium.h"
#include "meta/shop/UIShopItem.h"
#include "meta/shop/UIShopTabBtn.h"
#include "scene/kit/Widgets.h"

namespace Vorn {
namespace {

// Three cells and two gaps of 20 take 3 * 296 + 40 = 928, which fits the 972 that the shelf's
// width of 1020 leaves between the list's margins of 24.
constexpr Vec2 CELL_SIZE{296, 290};
constexpr float SHELF_WIDTH = 1020;
/// From the top of the safe area.
constexpr float SHELF_TOP = 790;
/// Dims a locked picture but keeps its colours: the grey card and the lock say the rest.
constexpr Color UNLIT = Color::Hex(0xaab5d8, 0.9f);

// Hangs the row by its left end, so it grows to the right from the cell's corner whichever marks
// are shown. The gift and the rosette start hidden.
void AddMarks(UIShopItem& item, const Kit::Element& cell) {
    const auto marks = cell.Row(6).Pivot(0, 0.5f).At(Kit::BottomLeft, 20, 58);
    item.imgIconRandom = marks.Picture("imgIconRandom", "icons/dice").Size(66);
    item.imgIconGiftBox = marks.Picture("imgIconGiftBox", "icons/gift").Size(66).Hidden();
    const auto level = marks.Picture("imgIconLevel", "kit/pill").Size(124, 60);
    level.Picture("icons/flag").Size(52).At(Kit::Left, 30, 2);
    item.imgIconLevel = level;
    item.txtLevelUnlock = level.Label("txtLevelUnlock", "0", Kit::Outlined).FontSize(36).At(22, 0);

    const auto rosette = cell.Picture("txtNew", "shop/new").Size(124).At(Kit::TopLeft, 48, -44).Sway(8).Hidden();
    rosette.Label("caption", "NEW", Kit::LookOf(Kit::Coral, Kit::LEAST_FONT_SIZE));
    item.txtNew = rosette;
}

/// A trail's picture leaves room at its head for the player's car.
void AddCar(UIShopItem& item, const Kit::Element& trail) {
    item.imgCars.emplace_back(trail.Picture("imgCar", "models/hatchback").Size(150, 112).At(72, -14));
}

// Stacks the cell's looks from the bottom up: the locked card as the button itself, the owned
// card, the frame of the equipped item, the two pictures and finally the marks. Cards and frame
// are stretched to the cell, so one covers another fully.
UIShopItem& AddCell(const Kit::Element& grid, const std::string& name, bool isTrail) {
    const auto cell = grid.PictureButton(name, "kit/card_locked");
    auto& item = cell.Add<UIShopItem>();
    item.btn = cell;
    item.rect = cell;
    item.imgCardOwned = cell.Stretched("imgCardOwned", "kit/card");
    const auto frame = cell.Stretched("imgFrameEquipped", "kit/card_selected");
    frame.Picture("icons/check_green").Size(72).At(Kit::BottomRight, -54, 60);
    item.imgFrameEquipped = frame;

    // Both pictures get the same size and place, so unlocking an item does not make it jump.
    const auto addPicture = [&](std::string_view pictureName) {
        return cell.Picture(pictureName, "trails/smoke").Size(268, 200).At(0, 28);
    };
    const auto locked = addPicture("imgLocked").Paint(UNLIT);
    // A child of the locked picture, so the lock goes away with it.
    locked.Picture("icons/lock").Size(66).At(94, -114);
    item.imgLocked = locked;
    item.imgUnlocked = addPicture("imgUnlocked");
    if (isTrail) {
        AddCar(item, locked);
        // The car is a picture of its own and needs its own tint. This must come before the next
        // AddCar, after which back() would be the car on the unlocked trail.
        item.imgCars.back()->SetColor(UNLIT);
        AddCar(item, item.imgUnlocked->GetNode());
    }
    AddMarks(item, cell);
    return item;
}

/// The cells are named after their kind and id: "car0".
Kit::Element AddList(const Kit::Element& shelf, std::string_view name, std::string_view kind, size_t count,
                     std::vector<Ref<UIShopItem>>& cells) {
    const auto list = shelf.Scroll(name).Fill(24, 26, 24, 40).Padding(0, 22, 0, 22);
    const auto grid = list.Grid(3, CELL_SIZE, 20);
    // Cells are appended in the order of their ids, so a cell's index in `cells` is its id.
    for (size_t id = 0; id < count; ++id)
        cells.emplace_back(AddCell(grid, fmt::format("{}{}", kind, id), kind == "trail"));
    return list;
}

/// Returns the tab's highlighted look.
Kit::Element AddTab(const Kit::Element& row, std::string_view name, int tab, std::string_view caption, Sprite icon) {
    const auto button = row.Button(name, caption, Kit::Cream).Size(470, 136).Icon(icon);
    button.Add<UIShopTabBtn>().tabID = tab;
    const auto lit = button.Stretched("on", "kit/button_sun");
    // Sent behind the caption and the icon, which would otherwise be covered when the tab is lit.
    lit.ToBack();
    return lit;
}

ShopPodium& AddPodium(const Kit::Element& stage) {
    stage.Rays(1300, Color::WHITE.WithAlpha(0.5f));
    stage.Glow(700, Color::WHITE.WithAlpha(0.7f));
    stage.Picture("shop/podium").At(0, -125);
    const Vec2 sparkles[] = {{-330, 90}, {310, 130}, {-220, 170}, {370, -10}, {-410, -20}};
    // The period grows before each use, from 1.34 to 2.26 seconds, so the five sparkles drift out
    // of step.
    for (float seconds = 1.1f; const Vec2& place : sparkles)
        stage.Picture("kit/sparkle").Size(56).At(place.x, place.y).Pulse(0.4f, seconds += 0.23f);
    stage.Picture("burst", "kit/ring").Size(400).At(0, 20).Hidden();

    auto& podium = stage.Add<ShopPodium>();
    // The low pivot lies near the wheels, so the car grows or tilts from where it stands on the
    // podium.
    const auto car = stage.Picture("imgItem", "models/hatchback").Size(500, 375).Pivot(0.5f, 0.2f).At(0, -118);
    podium.imgItem = car;
    podium.imgTrail = car.Picture("imgTrail", "trails/smoke").Size(560, 410).At(-150, 40).ToBack();
    podium.skeleton = stage.Add<Skeleton>("shop_podium");
    return podium;
}

} // namespace

void BuildShop(ScreenShop& screen) {
    const Kit::Element root(screen);
    root.Picture("shop/backdrop").Blocking();
    const auto safe = root.Safe();
    screen.podium = AddPodium(safe.Group("podium").Size(800, 440).At(Kit::Top, 0, -415));
    root.Tiled("awning", "shop/awning").Band(Kit::Top, 170);
    // A second safe area, added after the awning, so that the back button, title and gold counter
    // lie over it. The podium stays in the first one, beneath the awning.
    const auto bar = root.Safe();
    screen.btnBack = bar.IconButton("btnBack", "icons/back").At(Kit::TopLeft, 105, -100);
    bar.Ribbon("title", "Garage", Kit::Blue, 500).At(Kit::Top, -60, -120);
    screen.txtGold = Kit::CurrencyCounter(bar, "txtGold", Kit::Currency::Gold).At(Kit::TopRight, -160, -100);

    // Puts the row 80 above the shelf's top edge: 80 - 790 is 710 below the top of the safe area.
    const auto tabs = safe.Row(30).At(Kit::Top, 0, 80 - SHELF_TOP);
    screen.tabCarsOn = AddTab(tabs, "btnTabCars", ScreenShop::TAB_CAR, "Cars", "icons/car");
    screen.tabTrailsOn = AddTab(tabs, "btnTabTrails", ScreenShop::TAB_TRAIL, "Trails", "icons/trail");

    // With both side anchors moved to the middle, the negative margins reach 510 each way and fix
    // the width at 1020. The height still follows the screen, from 790 below its top to 190 above
    // its bottom.
    const auto shelf = safe.Stretched("shelf", "kit/panel").Fill(-SHELF_WIDTH / 2, SHELF_TOP, -SHELF_WIDTH / 2, 190);
    shelf.GetRect().SetAnchors({0.5f, 0}, {0.5f, 1});
    ShopConfig catalogue;
    LoadConfig("shop", catalogue);
    screen.tabCars = AddList(shelf, "tabCars", "car", catalogue.carItemData.size(), screen.listItemCar);
    screen.tabTrails = AddList(shelf, "tabTrails", "trail", catalogue.trailItemData.size(), screen.listItemTrail);

    const auto buttons = safe.Row(24).At(Kit::Bottom, 0, 90);
    const auto random = buttons.Button("btnRandom", "Unlock").Size(620, 160).Icon("icons/dice");
    screen.txtRandomCost = random.Price("txtRandomCost", "icons/coin");
    random.Shiny();
    screen.btnRandom = Kit::Disableable(random);
    const auto ad = buttons.Button("btnWatchAds", "", Kit::Orange).Size(370, 160).Ad();
    // Takes the amount from the screen's own constant, so the label follows when it changes.
    ad.Price("txtReward", "icons/coin", fmt::format("+{}", ScreenShop::GOLD_FOR_AD));
    screen.btnWatchAds = ad;
}

} // namespace Vorn
