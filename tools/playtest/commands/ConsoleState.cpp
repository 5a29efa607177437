/*
 * Adds "console" to the printed state: the name of the state the cheat console is in, or null when
 * there is no console.
 */
#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "playtest/Script.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

Engine::Json ConsoleStateName() {
    const auto console = VornModules::ModuleController::GetCheatCode();
    return console ? Engine::Json(Engine::EnumName(console->State())) : Engine::Json();
}

const StateMember CONSOLE("console", ConsoleStateName);

} // namespace
} // namespace Playtest
