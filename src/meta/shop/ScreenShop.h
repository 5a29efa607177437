#pragma once

#include "ui/screen/ScreenUI.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Vorn {

class ItemData;
class ShopPodium;
class UIButtonDisable;
class UIShopItem;

/// Where the player picks a car and a trail among those owned, and pays gold for a random new one. It reopens on the
/// tab that it was left on.
class ScreenShop : public ScreenUI {
public:
    static constexpr int TAB_CAR = 0;
    static constexpr int TAB_TRAIL = 1;
    static constexpr int GOLD_FOR_AD = 50;

    void Show() override;
    void RefreshUI() override { RefreshUI(m_CurrentTab); }
    void RefreshUI(int tab);
    /// Redraws the cells of the current tab.
    void RefreshTab();

    /// Each brings the item's cell as near to the middle of its list as the ends allow.
    void ScrollToItemCar(int itemId) { ScrollToItem(*tabCars, listItemCar, itemId); }
    void ScrollToItemTrail(int itemId) { ScrollToItem(*tabTrails, listItemTrail, itemId); }

    void BtnBackFunction();
    void BtnRandomFunction();
    void BtnWatchAdsFunction();
    /// Puts the item to use if it is owned.
    void ItemClickResponse(const std::vector<int>& ownedList, const ItemData& item, int& equippedId);

    /// In the order of the catalogues.
    std::vector<Ref<UIShopItem>> listItemCar;
    std::vector<Ref<UIShopItem>> listItemTrail;
    Ref<ScrollView> tabCars;
    Ref<ScrollView> tabTrails;
    Ref<Node> tabCarsOn;
    Ref<Node> tabTrailsOn;
    Ref<ShopPodium> podium;
    Ref<Button> btnBack;
    Ref<UIButtonDisable> btnRandom;
    Ref<Text> txtRandomCost;
    Ref<Button> btnWatchAds;
    Ref<Text> txtGold;

private:
    using Cells = std::vector<Ref<UIShopItem>>;

    void Awake() override;
    void InitCell(UIShopItem& cell, const ItemData& item, std::vector<int> PlayerSecret::*ownedList,
                  int PlayerSecret::*equippedId);
    /// A new draw from the current tab; null when nothing is left or the player cannot pay.
    const ItemData* DrawAffordableItem() const;
    void UnlockCar(int id);
    void UnlockTrail(int id);
    static void ScrollToItem(ScrollView& view, const Cells& cells, int itemId);

    int m_CurrentTab = TAB_CAR;
    int m_CurrentRandomCost = 0;
    bool m_IsPresentingTrail = false;
};

} // namespace Vorn
