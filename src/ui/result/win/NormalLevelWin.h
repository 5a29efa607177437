#pragma once

#include "ui/result/win/GoldLevelWin.h"

namespace Vorn {

/// The saga's win layer. Every fourth level pays a ticket in place of gold, and every fifth invites a player who has
/// not tried the escape mode yet.
class NormalLevelWin : public GoldLevelWin {
public:
    Ref<Button> btnHome;
    Ref<Button> btnNextEscape, btnEscapeMode;
    Ref<Button> btnNextLuckyWheel, btnEscapeLuckyWheel, btnLuckyWheel;
    Ref<Node> groupGoldImage, groupTicketImage;
    /// The three rows of buttons.
    Ref<Node> groupBtnNormalMode, groupBtnEscapeMode, groupBtnTicket;

    /// Leaves for the race or the saga map when one of them is due. False when the next level should start instead.
    static bool IsShowScreenHome();

private:
    void Awake() override;
    void OnShow() override;
    void ShowGoldButtons(bool isShow) override { ShowGroupBtn(isShow ? groupBtnNormalMode.Get() : nullptr); }
    /// Unless it pays a ticket instead.
    bool OffersGold() const override;
    void NextBtnFunction() override;
    void GoOn() override;
    void PushBonusEvents() override { PushWinBonus(); }

    void ShowGroupBtn(const Node* row);
    void ShowUITicket();
    void ShowUIUnpuzzleMode();
    void HomeBtnFunction();
    static void EscapeModeBtnFunction();
    static void LuckyWheelBtnFunction();
};

} // namespace Vorn
