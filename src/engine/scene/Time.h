#pragma once

#include <cstdint>

/// The running world's clocks, in seconds. Game time is scaled and stands still while the game is not running; real
/// time is neither.
namespace Engine::Time {

inline constexpr float FIXED_DELTA = 0.02f;

/// The length of this frame.
float Delta();
float RealDelta();
/// A long picture is worked out in several frames. In the first, this is the real time of them all; in the others, 0.
float DrawnFrameDelta();

/// The time since the world began.
double Now();
double RealNow();

int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Starts the next frame; only the world calls it. `skipped` is real time that passed without frames.
void BeginFrame(double seconds, double skipped, double drawnFrameSeconds);

} // namespace Engine::Time
