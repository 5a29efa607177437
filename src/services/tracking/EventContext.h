#pragma once

#include "core/GameTypes.h"
#include "core/profile/PlayerSecret.h"
#include "sdk/EventParams.h"

#include <functional>

// What the tracking events read from the running game. Only the catalogue's sources include this.
namespace Vorn::TrackingEvent {

std::function<Sdk::ParamValue()> FromProfile(int PlayerSecret::*field);

int MovedCount();
int VehiclesOut();
bool IsWin();
int LevelSeconds();
int LevelSessions();
const char* ChallengeType(GameMode mode);

/// "mode" and "id_level"; nothing in the Escape mode.
void WriteMode(Sdk::EventParams& params);
/// "challenge_level" and "challenge_type".
void WriteChallenge(Sdk::EventParams& params);
/// "lives_count", "extra_life" and "lose_times".
void WriteLosses(Sdk::EventParams& params);

} // namespace Vorn::TrackingEvent
