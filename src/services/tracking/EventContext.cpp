/*
 * Reads the running game on behalf of the tracking events. Game's static accessors fetch the
 * game's parts from GameAccess, and the free functions take single values from them. Event
 * constructors register these functions with AddContext, so they run when GetParams does and
 * report the state of that moment. The Write functions set several keys in one go.
 */
#include "services/tracking/EventContext.h"

#include "core/config/GameConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "services/tracking/EventBases.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenLevelLose.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"

namespace Vorn::TrackingEvent {

Vorn::Game& Game::DataGame() {
    return GameAccess::GetGame();
}

PlayerSecret& Game::DataPlayer() {
    return GameAccess::PlayerData();
}

GamePlayGroup& Game::DataGamePlay() {
    return GameAccess::GamePlay();
}

GameConfig& Game::DataConfig() {
    return GameAccess::Config();
}

UIGroup& Game::DataUI() {
    return GameAccess::UI();
}

// Captures which field to read, not its value: for the gold field, the result is the gold held
// when the returned function is called.
std::function<Sdk::ParamValue()> FromProfile(int PlayerSecret::*field) {
    return [field] { return Game::DataPlayer().*field; };
}

int MovedCount() {
    return Game::DataGamePlay().GetMovedCount();
}

int VehiclesOut() {
    return Game::DataGamePlay().GetCountCarOut();
}

bool IsWin() {
    return Game::DataGamePlay().IsWin();
}

int LevelSeconds() {
    return Game::DataGame().TimeFinishLevel();
}

int LevelSessions() {
    return Game::DataPlayer().LevelSessionCount();
}

// Every mode other than ChallengeHard gives "crazy", so the answer is meaningful only in a
// challenge mode.
const char* ChallengeType(GameMode mode) {
    return mode == GameMode::ChallengeHard ? "hard" : "crazy";
}

void WriteMode(Sdk::EventParams& params) {
    const PlayerSecret& player = Game::DataPlayer();
    const auto write = [&](const char* mode, int level) {
        params.Set("mode", mode);
        params.Set("id_level", level);
    };
    // Both challenge ladders report the mode "challenge": level 7 on the hard one gives
    // "challenge" and 7. Escape returns without setting either key.
    switch (player.currentGameMode) {
    case GameMode::Normal: return write("normal", player.levelTracking);
    case GameMode::ChallengeHard: return write("challenge", player.levelChallengeHard);
    case GameMode::ChallengeCrazy: return write("challenge", player.levelChallengeCrazy);
    case GameMode::DailyChallenge: return write("dailypuzzle", player.levelDailyChallenge);
    case GameMode::Rescue: return write("rescue", player.levelRescue);
    case GameMode::Escape: return;
    }
}

void WriteChallenge(Sdk::EventParams& params) {
    const PlayerSecret& player = Game::DataPlayer();
    // The same test as in ChallengeType, so level and type always name the same ladder:
    // ChallengeHard at level 4 gives 4 and "hard".
    const bool isHard = player.currentGameMode == GameMode::ChallengeHard;
    params.Set("challenge_level", isHard ? player.levelChallengeHard : player.levelChallengeCrazy);
    params.Set("challenge_type", ChallengeType(player.currentGameMode));
}

void WriteLosses(Sdk::EventParams& params) {
    params.Set("lives_count", GameAccess::GetZoomjamData().totalLivesSpent);
    params.Set("extra_life", GameAccess::GetZoomjamData().isClaimedExtraLife);
    // This count is kept by the lose screen, unlike the two values above, which come from the
    // Zoomjam data.
    params.Set("lose_times", Game::DataUI().GetScreenLevelLose()->loseCount);
}

} // namespace Vorn::TrackingEvent
