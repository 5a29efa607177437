#pragma once

#include "core/GameBehaviour.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/input/Button.h"
#include "ui/level/Layers.h"

namespace Vorn {

struct Helper;
class HelperRow;

/// What the six HUDs share: the pause button, and the helper buttons with their ways of paying.
class HudLayer : public GameBehaviour, public IInGameLayer {
public:
    Ref<Button> btnSettings;
    /// The helicopter.
    Ref<Button> btnHelper;
    Ref<Button> btnHint;
    /// Only some HUDs have these three. The last is a skip that stands in for the hint.
    Ref<Button> btnSkip, btnRemoveBarrier, btnSkipLevelBarrier;
    /// What the helper buttons stand in.
    Ref<HelperRow> helperRow;

    void Show(bool isShow) final;
    void SetBtnHelperInteractable(bool isInteractable) override;
    void SetHintHelperInteractable(bool isInteractable) override { btnHint->SetInteractable(isInteractable); }

protected:
    /// An override calls this one first.
    void Awake() override;
    /// Draws the layer for the level, just after it has been switched on.
    virtual void OnShow() {}
    /// Whether a player who has run out of a helper is offered it for gems, rather than sent straight to an ad.
    virtual bool SellsHelpersForGems() const { return GetGame().hasGemShop; }

    static bool IsDriveOut();
    /// The roundabout of the first level goes without them.
    void ShowButtonsUnlessDriveOut();
    /// Sets up the buttons of a HUD that implements IInGameBarrierV1 for the board as it stands.
    void RefreshBarrierButtons(IInGameBarrierV1& layer);
    void ShowHintOrSkip(bool isCanHint);
    void ShowRemoveBarrierOrSkip(bool isCanUseHelper);

    static void WriteSagaTitle(Text& title);
    /// Nothing outside the two challenge modes.
    static void WriteChallengeTitle(Text& title);
    /// The text shows only while moves can run out.
    static void WriteMovesLeft(Text& text, int movesLeft);

private:
    void HelperBtnFunction(const Helper& helper);
    void SkipBtnFunction();
    void RemoveBarrierBtnFunction();
};

} // namespace Vorn
