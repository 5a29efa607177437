/*
 * Holds what the in-game HUD layers share: wiring the buttons, choosing which of them show,
 * writing titles and move counts, and acting on taps. Awake ties the buttons to their handlers,
 * and Show resets the barrier buttons before the layer's own OnShow adjusts them. A tap on a
 * helper spends stock, opens a gem popup or goes through a reward ad, while skipping and removing
 * a barrier go through an ad alone.
 */
#include "ui/hud/HudLayer.h"

#include "core/config/ChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/canvas/input/TapGuard.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/Helper.h"
#include "ui/level/LevelTracking.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/rules/CarsController.h"

#include <fmt/format.h>

namespace Vorn {

namespace {

/// Only saga and escape levels report how a helper was paid for.
void PushHelperUse(const Helper& helper, const char* costType) {
    const GameMode mode = GameAccess::PlayerData().currentGameMode;
    if (mode == GameMode::Normal || mode == GameMode::Escape)
        GameAccess::Services().PushEvent(
            TrackingEvent::UseHelperGameMode(helper.name, mode == GameMode::Normal ? "normal" : "escape", costType));
}

} // namespace

void HudLayer::Show(bool isShow) {
    SetActive(isShow);
    if (!isShow)
        return;
    // The barrier's two buttons stand in for others only where the layer finds barriers, and none stays on from an
    // earlier level after the barriers have been switched off, as a test chosen in the console may do.
    if (btnSkipLevelBarrier)
        ShowHintOrSkip(true);
    if (btnRemoveBarrier)
        ShowRemoveBarrierOrSkip(false);
    // Comes last, because a layer may call RefreshBarrierButtons here, and the resets above would
    // undo its choice.
    OnShow();
}

void HudLayer::SetBtnHelperInteractable(bool isInteractable) {
    // Covers the helpers only; the settings and skip buttons keep their state.
    for (Button* button : {btnHelper, btnHint, btnRemoveBarrier})
        if (button)
            button->SetInteractable(isInteractable);
}

void HudLayer::Awake() {
    // Settings, helper and hint must be set on every layer, as they are used unchecked; the skip
    // and barrier buttons may be missing.
    btnSettings->onClick.Add(*this, ScreenInGame::SettingBtnFunction);
    btnHelper->onClick.Add(*this, [this] { HelperBtnFunction(Helper::HELICOPTER); });
    btnHint->onClick.Add(*this, [this] { HelperBtnFunction(Helper::HINT); });
    for (Button* button : {btnSkip, btnSkipLevelBarrier})
        if (button)
            button->onClick.Add(*this, &HudLayer::SkipBtnFunction);
    if (btnRemoveBarrier)
        btnRemoveBarrier->onClick.Add(*this, &HudLayer::RemoveBarrierBtnFunction);
    // They stand beside the board, under a finger busy on it.
    for (Button* button : {btnHelper, btnHint, btnSkip, btnSkipLevelBarrier, btnRemoveBarrier})
        if (button)
            button->GetNode().GetOrAdd<TapGuard>().AskForAPause();
}

bool HudLayer::IsDriveOut() {
    return GamePlay().gamePlayType == GamePlayType::DriveOut;
}

void HudLayer::ShowButtonsUnlessDriveOut() {
    for (Button* button : {btnSettings, btnSkip, btnHelper, btnHint})
        SetActive(button, !IsDriveOut());
}

// Without barriers the layer is asked for its plain hint and skip buttons. With them, removing a
// barrier takes the place of the skip button, and the hint stays only while the cars controller
// can still give one. The controller is not asked when there are no barriers.
void HudLayer::RefreshBarrierButtons(IInGameBarrierV1& layer) {
    const bool hasBarriers = ZoomjamElements().Contains(ZoomjamElement::Barrier);
    layer.ShowHelperRemoveBarrier(hasBarriers);
    layer.ShowHintBarrier(!hasBarriers || GetZoomjam().carsController->IsCanHintCarWithBarrier());
}

void HudLayer::ShowHintOrSkip(bool isCanHint) {
    // Exactly one of the pair is switched on, so a player without a hint can still skip the level.
    SetActive(btnHint, isCanHint);
    SetActive(btnSkipLevelBarrier, !isCanHint);
}

void HudLayer::ShowRemoveBarrierOrSkip(bool isCanUseHelper) {
    SetActive(btnRemoveBarrier, isCanUseHelper);
    SetActive(btnSkip, !isCanUseHelper);
}

void HudLayer::WriteSagaTitle(Text& title) {
    title.SetText(fmt::format("Level {}", PlayerData().level));
    title.SetColor(Color::WHITE);
}

// Leaves the title as it was in any mode but the two challenges. The colour list needs two
// entries, hard first and crazy second.
void HudLayer::WriteChallengeTitle(Text& title) {
    const PlayerSecret& player = PlayerData();
    const bool isHard = player.currentGameMode == GameMode::ChallengeHard;
    if (!isHard && player.currentGameMode != GameMode::ChallengeCrazy)
        return;
    title.SetText(isHard ? fmt::format("Hard {}", player.levelChallengeHard)
                         : fmt::format("Crazy {}", player.levelChallengeCrazy));
    title.SetColor(Config().challengeConfig->colorTextLevel.at(isHard ? 0 : 1));
}

void HudLayer::WriteMovesLeft(Text& text, int movesLeft) {
    text.SetText(fmt::format("{} moves left", movesLeft));
    // The text is written even while hidden, so it is right whenever it is shown.
    SetActive(&text, GetGame().isHaveOutOfMove);
}

// Tries the ways to pay in order: stock first, then gems where helpers are sold for them, and
// otherwise an ad. The click is reported before any of this, whatever comes of it.
void HudLayer::HelperBtnFunction(const Helper& helper) {
    LevelTracking::PushChallengeClick(helper.name);
    if (helper.stock() > 0) {
        // A helper that could not act costs nothing: a stock of 3 stays 3, and drops to 2 only
        // after a successful run.
        if (!helper.run())
            return;
        PushHelperUse(helper, "free");
        helper.setStock(helper.stock() - 1);
    } else if (SellsHelpersForGems()) {
        // Only opens the popup; the helper does not run on this tap.
        UI().ShowScreen(helper.gemPopup());
    } else {
        // The callback holds a reference, so the helper must outlive the ad.
        UI().GetScreenInGame()->ShowRewardAds([&helper] {
            const bool isEscape = PlayerData().currentGameMode == GameMode::Escape;
            // The ad is earned either way, but a helper that finds nothing to act on is not used.
            if (helper.run())
                PushHelperUse(helper, "ads");
            // The suffix keeps ads watched in escape levels apart from the rest.
            Services().PushEvent(
                TrackingEvent::SRAPosition(helper.adPosition + std::string(isEscape ? "_escape" : "")));
        });
    }
}

// The click is reported at once, but the level is skipped only from the ad's callback, so a tap
// alone skips nothing.
void HudLayer::SkipBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnResult("skip"));
    UI().GetScreenInGame()->ShowRewardAds([] {
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_SKIP);
        Services().PushEvent(TrackingEvent::SRAPosition("skip"));
    });
}

// Has no stock and no gem price, and the player does not choose which barrier goes.
void HudLayer::RemoveBarrierBtnFunction() {
    UI().GetScreenInGame()->ShowRewardAds([] {
        Services().PushEvent(TrackingEvent::RewardAds("remove_barrier"));
        GetZoomjam().carsController->RemoveRandomBarrier();
    });
}

} // namespace Vorn
