/*
 * Adds the focused screen and the state of the cheat console to the printed state.
 */
#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "engine/base/TypeName.h"
#include "playtest/Script.h"
#include "ui/screen/ScreenUI.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

Engine::Json ConsoleStateName() {
    const auto console = VornModules::ModuleController::GetCheatCode();
    return console ? Engine::Json(Engine::EnumName(console->State())) : Engine::Json();
}

Engine::Json FocusedScreenType() {
    // The first focused screen in the order of the search is taken. The typeid of the object gives
    // its actual class, not ScreenUI; null means that none has the focus.
    for (const Vorn::ScreenUI* screen : Engine::Node::Root().GetAllInChildren<Vorn::ScreenUI>())
        if (screen->IsFocus())
            return Engine::TypeName(typeid(*screen));
    return nullptr;
}

const StateMember FOCUS("focus", FocusedScreenType);
const StateMember CONSOLE("console", ConsoleStateName);

} // namespace
} // namespace Playtest
