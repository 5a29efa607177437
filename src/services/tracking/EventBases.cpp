/*
 * Defines the shared parameter groups by chaining constructors. Base constructors run first, so a
 * LevelState registers level, then move_count, then vehicle_escape. Nothing is read from the game
 * until GetParams runs.
 */
#include "services/tracking/EventBases.h"

#include "services/tracking/EventContext.h"

namespace Vorn::TrackingEvent {

Game::Game(const std::string& name) : AnalyticEvent(name) {}

Level::Level(const std::string& name) : Game(name) {
    AddContext("level", FromProfile(&PlayerSecret::levelTracking));
}

LevelState::LevelState(const std::string& name) : Level(name) {
    AddContext("move_count", MovedCount);
    AddContext("vehicle_escape", VehiclesOut);
}

ResultLevel::ResultLevel(const std::string& name) : Level(name) {
    AddContext("time", LevelSeconds);
    AddContext("session_count", LevelSessions);
}

LevelPlus::LevelPlus(const std::string& name) : Level(name) {
    // Passed without a key because WriteMode sets its own two keys, or none.
    AddContext(WriteMode);
}

// Built on Game rather than Level, so the saga level appears as "normal_level" and not as "level".
ChallengeMode::ChallengeMode(const std::string& name) : Game(name) {
    AddContext(WriteChallenge);
    AddContext("normal_level", FromProfile(&PlayerSecret::levelTracking));
}

EscapeMode::EscapeMode(const std::string& name) : Game(name) {
    AddContext("escape_level", FromProfile(&PlayerSecret::levelUnpuzzleTracking));
    AddContext("normal_level", FromProfile(&PlayerSecret::levelTracking));
}

} // namespace Vorn::TrackingEvent
