/*
 * Drives the saga's win layer, which has three button rows and shows at most one. OnShow chooses
 * between gold and a ticket from the profile's level and may then bring up the escape invitation.
 * The plain and the doubled way on both end in GoOn, which leaves for the race screen or the saga
 * map when one is due and otherwise starts the next level.
 */
#include "ui/result/win/NormalLevelWin.h"

#include "meta/ticket/ScreenHomeTicket.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"

namespace Vorn {

namespace {

// The profile has moved on by the time the layer shows, so these are about the level that comes next.
constexpr int TICKET_INTERVAL = 4;
constexpr int ESCAPE_INVITATION_INTERVAL = 5;
constexpr int FIRST_CHALLENGE_LEVEL = 6;

bool IsEscapeModeUntried() {
    return GameAccess::GetGame().isHaveUnpuzzleModeV2 && !GameAccess::PlayerData().isEnteredUnpuzzleMode;
}

bool IsSagaMapDue() {
    const Game& game = GameAccess::GetGame();
    const int level = GameAccess::PlayerData().level;
    // With version 1 the map is due from level 6 on, with version 2 only at exactly 6, and with
    // another version not at all.
    return game.isHaveChallengeMode && ((game.challengeModeVersion == 1 && level >= FIRST_CHALLENGE_LEVEL) ||
                                        (game.challengeModeVersion == 2 && level == FIRST_CHALLENGE_LEVEL));
}

} // namespace

bool NormalLevelWin::IsShowScreenHome() {
    if (IsRaceScreenDue())
        ShowRaceScreen();
    else if (IsSagaMapDue())
        UI().ShowScreen(UI().GetScreenHomeSaga());
    else
        return false;
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
    return true;
}

void NormalLevelWin::Awake() {
    GoldLevelWin::Awake();
    const auto next = [this] { NextBtnFunction(); };
    OnClick(*btnHome, [this] { HomeBtnFunction(); });
    // The two escape row buttons credit the gold before they leave. The lucky wheel row's buttons
    // skip that, since ShowUITicket has already given the ticket.
    OnClick(*btnNextEscape, [this, next] { ShowEffectGetCoin(Reward(), next); });
    OnClick(*btnEscapeMode, [this] { ShowEffectGetCoin(Reward(), EscapeModeBtnFunction); });
    OnClick(*btnNextLuckyWheel, next);
    OnClick(*btnEscapeLuckyWheel, EscapeModeBtnFunction);
    OnClick(*btnLuckyWheel, LuckyWheelBtnFunction);
}

void NormalLevelWin::OnShow() {
    // Profile levels 4, 8 and 12 pay a ticket, while 5, 6 and 7 pay gold.
    const bool paysTicket = PlayerData().level % TICKET_INTERVAL == 0;
    SetActive(groupGoldImage, !paysTicket);
    SetActive(groupTicketImage, paysTicket);
    if (paysTicket)
        ShowUITicket();
    ShowUIUnpuzzleMode();
}

bool NormalLevelWin::OffersGold() const {
    return !groupBtnTicket->IsActiveSelf();
}

void NormalLevelWin::NextBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnResult("next"));
    LeaveByInterstitial("next", [this] { GoOn(); });
}

void NormalLevelWin::GoOn() {
    if (!IsShowScreenHome())
        StartNewGame();
}

void NormalLevelWin::ShowGroupBtn(const Node* row) {
    // A null row, as passed by ShowGoldButtons(false), matches none of the three, so it leaves no
    // row showing.
    for (Node* candidate : {groupBtnNormalMode, groupBtnEscapeMode, groupBtnTicket})
        SetActiveObjectIfMatch(candidate, row);
}

void NormalLevelWin::ShowUITicket() {
    PlayerSecret& player = PlayerData();
    // The first ticket, at level 4, brings the lucky wheel button and starts the ticket cooldown.
    // Later ones offer the escape button instead, as long as that mode is untried.
    const bool isFirstTicket = player.level == TICKET_INTERVAL;
    ShowGroupBtn(groupBtnTicket);
    SetActive(btnLuckyWheel, isFirstTicket);
    SetActive(btnEscapeLuckyWheel, !isFirstTicket && IsEscapeModeUntried());
    player.SetTicket(PlayerSecret::Credited(player.Ticket(), 1));
    if (isFirstTicket)
        ScreenHomeTicket::SetCooldownShowTicket();
    RequestSave();
}

void NormalLevelWin::ShowUIUnpuzzleMode() {
    SetActive(btnHome, HasModeHome());
    // Runs after the row for the reward has been chosen, so the invitation replaces it, for
    // instance the gold row at level 5.
    if (IsEscapeModeUntried() && PlayerData().level % ESCAPE_INVITATION_INTERVAL == 0)
        ShowGroupBtn(groupBtnEscapeMode);
}

void NormalLevelWin::HomeBtnFunction() {
    LeaveByInterstitial("home_win_normal", [] {
        LeaveFor(UI().GetScreenHome());
        Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("home", "result_level"));
    });
}

void NormalLevelWin::EscapeModeBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnUnpuzzlePosition("escape", "result"));
    LeaveFor(UI().GetScreenEscape());
}

void NormalLevelWin::LuckyWheelBtnFunction() {
    Services().PushEvent(TrackingEvent::ClickBtnLuckyWheelPosition("lucky_wheel", "win"));
    LeaveFor(UI().GetScreenLuckyWheel());
}

} // namespace Vorn
