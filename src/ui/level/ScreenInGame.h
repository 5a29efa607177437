#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/level/LayerVersions.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

class HelperRow;

/// Stands over the board while a level is played. It has no HUD of its own: it passes every call on to the layer of
/// the current mode, and drops those that the layer does not support.
class ScreenInGame : public ScreenUI {
public:
    /// True while the layer is being shown for a fresh level rather than after a continue.
    bool isNewGame = false;
    Ref<InGameLayerVersion> inGameLayerVersion;
    Ref<RectTransform> layoutGroup;
    /// The area that no HUD covers, into which the boards are fitted.
    Ref<RectTransform> gameView;

    bool IS_PAUSE_GAME() const override { return false; }
    /// Shows the layer anew even when the screen shows already.
    void Show() override;
    /// Whether a press that begins now may move something on the board. The board lies under the screen and is judged
    /// as its buttons are: it takes no tap until it has been seen, whether it has come with a new level or back into
    /// view once a screen or popup over it has gone.
    bool TakesBoardTap() const;
    void InitLayerDict() { inGameLayerVersion->Init(m_InGameLayerDict); }
    void OnNewGame(bool isInteractable);

    IInGameLayer* GetCurrentInGameLayer() const { return m_InGameLayerDict.Current<IInGameLayer>(); }
    /// Where the current mode's HUD stands its helper buttons; null where it has none.
    HelperRow* GetHelperRow() const;
    void SetTimeCountdown();
    void SetLevel();
    void SetBtnHelperInteractable(bool isInteractable);
    void SetHintHelperInteractable(bool isInteractable);
    void SetMovesLeft(int movesLeft);
    void ShowHintBarrier(bool isCanHint);
    void ShowHelperRemoveBarrier(bool isCanUseHelper);
    void AddCountdownTime(float increaseTime);
    void AddCountdownTime(const Node& carPos, float increaseTime);
    void SetRemainingLives();

    /// In canvas units. Both are right for the present window even while the screen is hidden.
    Vec2 GetGameViewSize();
    /// As a viewport point.
    Vec3 GetGameViewCenter();

    static void SettingBtnFunction();
    /// These run a helper on the board in play and count the use; paying is left to the caller. False when the helper
    /// found nothing to act on: nothing is counted then, and nothing is to be paid.
    static bool HelperHelicopterFunction();
    static bool HelperHintFunction();

    /// Offers a rewarded ad for something in the level. A level that has ended in the meantime gets no reward.
    void ShowRewardAds(Action reward);

private:
    void OnDisable() override { ++m_Showing; }
    void InitGameView();

    LayerTable m_InGameLayerDict;
    /// Tells one stretch of play from the next.
    int m_Showing = 0;
    /// In real time.
};

} // namespace Vorn
