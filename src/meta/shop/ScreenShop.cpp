/*
 * Fills two lists of cells from the catalogue and lets the player equip, buy or earn gold there.
 * The current tab decides which list is shown, which price applies and which catalogue a random
 * item comes from. Purchases write to the player's data first and redraw or change screens
 * afterwards, since the redraws read everything back from that data. A new car leads to the reveal
 * screen, while a new trail is celebrated on the spot.
 */
#include "meta/shop/ScreenShop.h"

#include "core/audio/AudioController.h"
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "meta/shop/ScreenUnlockNewCar.h"
#include "meta/shop/ShopPodium.h"
#include "meta/shop/UIShopItem.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/ConfettiGroup.h"
#include "ui/effects/EffectGroup.h"
#include "ui/widgets/UIButtonDisable.h"

namespace Vorn {
namespace {

// Also how long the random button is blocked after a trail is bought.
constexpr float SCROLL_SECONDS = 0.5f;
constexpr float AUTO_SCROLL_DELAY = 0.1f;

// The configuration is asked anew at each call, so no pointer to it is kept here.
const ShopConfig& Catalogue() {
    return *GameAccess::Config().shopConfig;
}

} // namespace

// Cells and items are paired by position. A list with more cells than its catalogue has items
// fails at the range check of at(), and items beyond the last cell get none.
void ScreenShop::Awake() {
    for (size_t i = 0; i < listItemCar.size(); ++i)
        InitCell(*listItemCar[i], Catalogue().carItemData.at(i), &PlayerSecret::unlockedCarSkin,
                 &PlayerSecret::currentSkinIndex);
    for (size_t i = 0; i < listItemTrail.size(); ++i)
        InitCell(*listItemTrail[i], Catalogue().trailItemData.at(i), &PlayerSecret::unlockedTrail,
                 &PlayerSecret::currentTrailIndex);
    btnBack->onClick.Add(*this, &ScreenShop::BtnBackFunction);
    btnRandom->btn->onClick.Add(*this, &ScreenShop::BtnRandomFunction);
    btnWatchAds->onClick.Add(*this, &ScreenShop::BtnWatchAdsFunction);
}

// Pointers to members let cars and trails share one handler, and the player's data is looked up at
// the click, not at setup. The item is captured by reference, so it must be the catalogue's own
// entry and never a temporary.
void ScreenShop::InitCell(UIShopItem& cell, const ItemData& item, std::vector<int> PlayerSecret::*ownedList,
                          int PlayerSecret::*equippedId) {
    cell.Init(item);
    cell.btn->onClick.Add(*this, [this, &item, ownedList, equippedId] {
        ItemClickResponse(PlayerData().*ownedList, item, PlayerData().*equippedId);
    });
}

void ScreenShop::Show() {
    ScreenUI::Show();
    RefreshUI();
    // Skins can change while the shop is closed, so the list moves to the one now in use.
    if (GetGame().sagaMapVersion == 3 && m_CurrentTab == TAB_CAR)
        Tweens::Delay(*this, AUTO_SCROLL_DELAY, [this] { ScrollToItemCar(PlayerData().currentSkinIndex); });
}

// The order matters: DrawAffordableItem reads both the tab and the price, so they are set before
// the button's state is worked out.
void ScreenShop::RefreshUI(int tab) {
    m_CurrentTab = tab;
    const bool isCars = tab == TAB_CAR;
    SetActive(tabCars, isCars);
    SetActive(tabCarsOn, isCars);
    SetActive(tabTrails, !isCars);
    SetActive(tabTrailsOn, !isCars);

    m_CurrentRandomCost = isCars ? Catalogue().carUnlockRandomCost : Catalogue().GetTrailUnlockRandomCost();
    txtRandomCost->SetText(std::to_string(m_CurrentRandomCost));
    // The drawn item is thrown away here; only whether there is one counts. A tap draws again, so
    // the button does not promise a particular item.
    btnRandom->SetButtonState(DrawAffordableItem() != nullptr);
    RefreshTab();
}

// Leaves the price and the random button alone, which is enough after equipping, as that changes
// neither gold nor ownership.
void ScreenShop::RefreshTab() {
    const PlayerSecret& player = PlayerData();
    const bool isCars = m_CurrentTab == TAB_CAR;
    const std::vector<int>& owned = isCars ? player.unlockedCarSkin : player.unlockedTrail;
    const int equippedId = isCars ? player.currentSkinIndex : player.currentTrailIndex;
    const Sprite& car = Catalogue().GetCarData().imgDisplay;
    for (UIShopItem* cell : isCars ? listItemCar : listItemTrail) {
        cell->Display(owned, equippedId);
        if (isCars && GetGame().sagaMapVersion == 3)
            cell->DisplaySagaMapV3(owned);
        if (!isCars)
            cell->ShowCar(car);
    }
    // A trail's id serves as its position in the catalogue here, so the two must stay equal. On
    // the car tab the empty sprite leaves the car alone on the podium.
    podium->Display(car, isCars ? Sprite() : Catalogue().trailItemData.at(equippedId).imgDisplay);
}

// The last parameter is the player's own field, so assigning to it equips the item. A locked item
// changes nothing, though the tab is still redrawn.
void ScreenShop::ItemClickResponse(const std::vector<int>& ownedList, const ItemData& item, int& equippedId) {
    if (ShopConfig::GetItemState(ownedList, item) == ItemState::Unlocked)
        equippedId = item.id;
    RefreshTab();
}

void ScreenShop::BtnBackFunction() {
    UI().ShowScreen(UI().GetScreenHomeSaga());
}

// Gold equal to the price is enough: with a price of 100, 100 gold draws an item and 99 gives
// null.
const ItemData* ScreenShop::DrawAffordableItem() const {
    if (PlayerData().gold < m_CurrentRandomCost)
        return nullptr;
    return m_CurrentTab == TAB_CAR ? Catalogue().GetRandomCarItemData() : Catalogue().GetRandomTrailItemData();
}

// Gold is taken only after a draw has succeeded, so a tap with nothing left to unlock costs
// nothing.
void ScreenShop::BtnRandomFunction() {
    const ItemData* item = DrawAffordableItem();
    if (!item || m_IsPresentingTrail)
        return;
    PlayerData().SetGold(PlayerData().gold - m_CurrentRandomCost);
    Services().PushEvent(TrackingEvent::ClickBtnGold("random_shop"));
    if (m_CurrentTab == TAB_CAR)
        UnlockCar(item->id);
    else
        UnlockTrail(item->id);
}

// The skin and the strategy are set before ShowScreen, because the reveal picks its strategy as it
// is shown and then displays the car in use.
void ScreenShop::UnlockCar(int id) {
    PlayerSecret& player = PlayerData();
    player.currentSkinIndex = id;
    ShopConfig::SetItemState(player.unlockedCarSkin, player.unlockedCarSkinTime, id, ItemState::Unlocked);
    UI().GetScreenUnlockNewCar()->unlockCarStrategy = UnlockCarStrategy::Shop;
    UI().ShowScreen(UI().GetScreenUnlockNewCar());
    GamePlay().ShowEnvironment(&GamePlay().envUnlockNewCar->GetNode());
    GetAudioController().PlayAudio(EventList::Audio::CLICK_BUTTON_PLAY, false);
}

// The refresh comes before the scroll: it redraws the cells with the new trail equipped, and
// judges the button anew against the gold that is left.
void ScreenShop::UnlockTrail(int id) {
    PlayerSecret& player = PlayerData();
    player.currentTrailIndex = id;
    ShopConfig::SetItemState(player.unlockedTrail, player.unlockedTrailTime, id, ItemState::Unlocked);
    RefreshUI();
    ScrollToItemTrail(id);
    GetAudioController().PlayAudio(EventList::Audio::UNLOCK_NEW_TRAIL, true);
    Pool::Get<ConfettiGroup>().ShowConfetti();

    // The button stays under the finger, and a double tap must not buy two.
    m_IsPresentingTrail = true;
    Tweens::Delay(*this, SCROLL_SECONDS, [this] { m_IsPresentingTrail = false; });
}

// The refresh is handed to the effect as a callback, so that the random button is judged again
// with the player's new gold.
void ScreenShop::BtnWatchAdsFunction() {
    const auto reward = [this] {
        Effect().ShowEffect(EffectType::Gold, GOLD_FOR_AD, btnWatchAds->GetNode().Position(),
                            txtGold->GetNode().Position(), [this] { RefreshUI(); });
        Services().PushEvent(TrackingEvent::RewardAdsGold("shop"));
        Services().PushEvent(TrackingEvent::SRAPosition("shop_gold"));
    };
    Services().ShowRewardAds(reward, nullptr, true);
}

// Centres the cell by taking half the viewport from its depth in the content, then clamps to the
// ends. With a viewport 800 high and a scroll range of 1000, a cell at depth 900 gives 500, one at
// 200 gives 0 instead of -200, and one at 1600 gives 1000 instead of 1200. An id without a cell
// leaves the list where it is.
void ScreenShop::ScrollToItem(ScrollView& view, const Cells& cells, int itemId) {
    const auto cell = std::ranges::find(cells, itemId, [](const auto& it) { return it->data->id; });
    if (cell == cells.end())
        return;
    RectTransform& content = *view.content;
    const float depth = std::abs(content.GetNode().ToLocal((*cell)->rect->GetNode().Position()).y);
    const float y = std::clamp(depth - view.Viewport().Size().y / 2, 0.0f, view.ScrollRange());
    // Leftover momentum or an earlier scroll would pull the content against the new tween.
    view.StopMovement();
    Tweens::KillOwnedBy(content);
    Tweens::AnchoredMoveY(content, y, SCROLL_SECONDS).SetEase(Ease::InOutQuad);
}

} // namespace Vorn
