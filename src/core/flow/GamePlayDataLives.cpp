// Lives to play: spent when a saga level is given up, and refilled one every twenty minutes.

#include "core/flow/GamePlayData.h"
#include "core/flow/GamePlayGroup.h"
#include "engine/platform/Clock.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "ui/level/ScreenLevelLose.h"

#include <algorithm>

namespace Vorn {
namespace {

// Giving up levels 1 to 4 costs no life.
constexpr int FIRST_LEVEL_WITH_LIVES = 5;
constexpr TimeSpan REFILL_TIME{GamePlayData::TWENTY_MINUTES};

// A full stock is never due a life, so the stored time may lie in the past without effect until a
// life is spent.
bool IsLifeDue(const PlayerSecret& player) {
    return player.livesToPlay < GamePlayData::MAX_LIVES_TO_PLAY &&
           Clock::Now().Ticks() >= player.nextClaimedFreeLifeTime;
}

void StartRefillClock(PlayerSecret& player, DateTime from) {
    player.nextClaimedFreeLifeTime = (from + REFILL_TIME).Ticks();
}

} // namespace

bool GamePlayData::DoLivesCount() {
    return GetGame().hasLifeToPlay && PlayerData().level >= FIRST_LEVEL_WITH_LIVES;
}

void GamePlayData::LoadLivesToPlayData() {
    if (!DoLivesCount())
        return;
    // The charge comes before the refill, because it can start the refill clock at the moment the
    // player left, and the time since then must count below.
    ChargeForAbandonedLevel();

    PlayerSecret& player = PlayerData();
    if (!IsLifeDue(player))
        return;
    const DateTime now = Clock::Now();
    const int64_t overdue = (now - DateTime(player.nextClaimedFreeLifeTime)).ticks;
    // With 2 lives and a refill 50 minutes overdue, the remainder of 10 minutes has already run,
    // so the next life is 10 minutes away. Two whole periods and the overdue life itself add 3,
    // which makes 5.
    StartRefillClock(player, now - TimeSpan{overdue % TWENTY_MINUTES});
    // The sum stays in 64 bits until it is capped, so a very long absence cannot overflow the int.
    const int64_t lives = player.livesToPlay + overdue / TWENTY_MINUTES + 1;
    player.SetLivesToPlay(static_cast<int>(std::min<int64_t>(lives, MAX_LIVES_TO_PLAY)));
}

// The mark is set on pause and taken back on resume, so finding it at a start means the game was
// closed during a level.
void GamePlayData::ChargeForAbandonedLevel() {
    PlayerSecret& player = PlayerData();
    if (!player.levelPending || player.livesToPlay <= 0)
        return;
    player.levelPending = false;
    if (player.livesToPlay == MAX_LIVES_TO_PLAY) {
        // With a full stock no refill clock was running, so it counts from the save that leaving made.
        const DateTime left(player.startTickPlayTime);
        // After 20 minutes away the lost life would be back, so one is added to make up for the
        // one taken below. After 8 minutes the clock starts from the leaving, and the life returns
        // in 12.
        if (Clock::Now() - left >= REFILL_TIME)
            player.SetLivesToPlay(MAX_LIVES_TO_PLAY + 1);
        else
            StartRefillClock(player, left);
    }
    player.SetLivesToPlay(player.livesToPlay - 1);
}

void GamePlayData::UpdateLivesToPlay() {
    PlayerSecret& player = PlayerData();
    if (!GetGame().hasLifeToPlay || !IsLifeDue(player))
        return;
    // Without this restart the life would still be due in the next frame, and the stock would fill
    // up within a few frames.
    StartRefillClock(player, Clock::Now());
    player.SetLivesToPlay(player.livesToPlay + 1);
}

void GamePlayData::LivesToPlayPauseApp(bool pause) {
    PlayerSecret& player = PlayerData();
    if (!DoLivesCount() || player.livesToPlay <= 0 || player.currentGameMode != GameMode::Normal)
        return;
    if (UI().GetScreenInGame()->IsShow() || UI().GetScreenLevelLose()->IsShow())
        player.levelPending = pause;
}

bool GamePlayData::DecreaseLivesToPlay(const std::string& pos, bool isShowHomeScreen) {
    PlayerSecret& player = PlayerData();
    if (!DoLivesCount())
        return false;
    if (player.livesToPlay <= 0) {
        if (isShowHomeScreen)
            UI().ShowScreen(UI().GetScreenHomeSaga());
        UI().ShowScreen(UI().GetPopUpMoreLivesToPlay());
        return true;
    }
    // Only the loss from a full stock starts the clock. A second life lost 10 minutes later leaves
    // it running, so the first still returns at 20 minutes.
    if (player.livesToPlay == MAX_LIVES_TO_PLAY)
        StartRefillClock(player, Clock::Now());
    player.SetLivesToPlay(player.livesToPlay - 1);
    Services().PushEvent(TrackingEvent::LivesTracking("reduce", pos));
    return false;
}

} // namespace Vorn
