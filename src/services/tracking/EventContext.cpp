#include "services/tracking/EventContext.h"

#include "core/flow/GamePlayGroup.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenLevelLose.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"

namespace Vorn::TrackingEvent {

std::function<Sdk::ParamValue()> FromProfile(int PlayerSecret::*field) {
    return [field] { return GameAccess::PlayerData().*field; };
}

int MovedCount() {
    return GameAccess::GamePlay().GetMovedCount();
}

int VehiclesOut() {
    return GameAccess::GamePlay().GetCountCarOut();
}

bool IsWin() {
    return GameAccess::GamePlay().IsWin();
}

int LevelSeconds() {
    return GameAccess::GetGame().TimeFinishLevel();
}

int LevelSessions() {
    return GameAccess::PlayerData().LevelSessionCount();
}

const char* ChallengeType(GameMode mode) {
    return mode == GameMode::ChallengeHard ? "hard" : "crazy";
}

void WriteMode(Sdk::EventParams& params) {
    const PlayerSecret& player = GameAccess::PlayerData();
    const auto write = [&](const char* mode, int level) {
        params.Set("mode", mode);
        params.Set("id_level", level);
    };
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
    const PlayerSecret& player = GameAccess::PlayerData();
    const bool isHard = player.currentGameMode == GameMode::ChallengeHard;
    params.Set("challenge_level", isHard ? player.levelChallengeHard : player.levelChallengeCrazy);
    params.Set("challenge_type", ChallengeType(player.currentGameMode));
}

void WriteLosses(Sdk::EventParams& params) {
    params.Set("lives_count", GameAccess::GetZoomjamData().totalLivesSpent);
    params.Set("extra_life", GameAccess::GetZoomjamData().isClaimedExtraLife);
    params.Set("lose_times", UIGroup::GetScreenLevelLose()->loseCount);
}

} // namespace Vorn::TrackingEvent
