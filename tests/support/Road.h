#pragma once

#include "playtest/solve/RoadSolver.h"
#include "playtest/solve/Solver.h"

#include <optional>

// The road board, as a journey steers it.

/// Has a level file ("levels-csv/L2") read as this text.
void UseBoard(Playtest::Driver& driver, const std::string& resource, std::string_view csv);

/// Taps a vehicle whose path is blocked and runs frames until its crash has lost the level or cost a life and the board
/// has recovered. Fails when there is no such vehicle.
void CrashACar(Playtest::Driver& driver);
/// The same, up to the moment of the crash, when the board locks and the loss is still to come.
void StartACrash(Playtest::Driver& driver);
/// Where a vehicle whose way out is free stands on the screen, while the board is in play.
std::optional<Engine::Vec2> FreeVehiclePoint();
