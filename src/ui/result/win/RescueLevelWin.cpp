/*
 * Turns the seconds left on the rescue countdown into gold. OnShow sets the gold to 0 and hides
 * the buttons that the base class has just shown. After a delay the time counter runs down while
 * coins fly and the gold counter rises, and the end of the time count brings the buttons back.
 */
#include "ui/result/win/RescueLevelWin.h"

#include "engine/tween/Tweens.h"
#include "meta/home/ScreenHomeSaga.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/effects/EffectGroup.h"
#include "ui/hud/RescueInGame.h"
#include "ui/level/ScreenInGame.h"
#include "ui/widgets/UITextCountAnimation.h"

namespace Vorn {

namespace {

constexpr int LEAST_BONUS = 10;
constexpr float COUNT_DELAY = 0.5f;
constexpr float COUNT_TIME = 1;

} // namespace

void RescueLevelWin::ShowScreenHome() {
    UI().GetScreenHomeSaga()->isDelayFrameInitSagaMap = true;
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
    if (IsRaceScreenDue())
        ShowRaceScreen();
    else
        UI().ShowScreen(UI().GetScreenHomeSaga());
}

void RescueLevelWin::Awake() {
    GoldLevelWin::Awake();
    // The buttons hang on the time counter, not on the gold one, whose count starts only from the
    // coin effect's callback.
    txtTimeBonus->OnTweenComplete.Add(*this, [this] { ShowGoldButtons(true); });
}

void RescueLevelWin::OnShow() {
    WriteReward(0);
    txtTimeBonus->SetTargetValue(Reward(), true, 0);
    ShowGoldButtons(false);
    Tweens::Delay(*this, COUNT_DELAY, WhileShown([this] { TurnTimeIntoGold(); }));
}

// The HUD's countdown stopped when this screen replaced it.
int RescueLevelWin::Reward() const {
    const auto& hud = dynamic_cast<const RescueInGame&>(*UI().GetScreenInGame()->inGameLayerVersion->rescueInGame);
    // The fraction is cut off and 10 is the least: 42.7 seconds give 42 gold, 3.9 seconds give 10.
    return std::max(LEAST_BONUS, static_cast<int>(hud.timeCountdown));
}

void RescueLevelWin::WriteReward(int amount) {
    // Goes through the counter rather than the text, so the reset, the count up and the doubled
    // sum all use the same widget.
    goldCount->SetTargetValue(amount, true, 0);
}

void RescueLevelWin::PushBonusEvents() {
    Services().PushEvent(TrackingEvent::SRAPosition("bonus_gold_rescue"));
}

void RescueLevelWin::TurnTimeIntoGold() {
    txtTimeBonus->SetTargetValue(0, false, COUNT_TIME);
    Effect().ShowEffectOnly(EffectType::Gold, txtTimeBonus->GetNode().Position(), txtGoldReward->GetNode().Position(),
                            WhileShown([this] { goldCount->SetTargetValue(Reward(), false, COUNT_TIME); }));
}

} // namespace Vorn
