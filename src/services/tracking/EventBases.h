#pragma once

#include "services/tracking/AnalyticEvent.h"

namespace Vorn {
class Game;
class GameConfig;
class GamePlayGroup;
class PlayerSecret;
class UIGroup;
} // namespace Vorn

// The groups of context parameters that the events share.
namespace Vorn::TrackingEvent {

/// An event that reads the game's context.
struct Game : AnalyticEvent {
    explicit Game(const std::string& name = "GAME");

    static Vorn::Game& DataGame();
    static PlayerSecret& DataPlayer();
    static GamePlayGroup& DataGamePlay();
    static GameConfig& DataConfig();
    static UIGroup& DataUI();
};

/// Carries the saga level of the last play event.
struct Level : Game {
    explicit Level(const std::string& name = "LEVEL");
};

/// Also carries the moves used and the vehicles out so far.
struct LevelState : Level {
    explicit LevelState(const std::string& name = "LEVEL_STATE");
};

/// Also carries the level's duration and the sessions spent on it.
struct ResultLevel : Level {
    explicit ResultLevel(const std::string& name = "RESULT_LEVEL");
};

/// Also carries the game mode and its level, except in the Escape mode.
struct LevelPlus : Level {
    explicit LevelPlus(const std::string& name = "LEVEL");
};

/// Carries the challenge ladder, its level and the saga level.
struct ChallengeMode : Game {
    explicit ChallengeMode(const std::string& name = "CHALLENGE MODE");
};

/// Carries the Escape level and the saga level.
struct EscapeMode : Game {
    explicit EscapeMode(const std::string& name = "ESCAPE MODE");
};

} // namespace Vorn::TrackingEvent
