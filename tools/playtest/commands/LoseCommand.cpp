#include "core/flow/GamePlayGroup.h"
#include "playtest/Script.h"
#include "playtest/solve/Solver.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenLevelLose.h"

namespace Playtest {
namespace {

using namespace Vorn;

/// Announces a loss of the level in play, as its rules would; the board stays as it is.
void Lose(Driver& driver, Arguments& arguments) {
    driver.Game();
    const std::string name = arguments.Word();
    const std::optional<int> type = EnumValue(EnumDeclaration(LoseType{}), name);
    if (!type)
        throw Failure("the game has no loss \"{}\"", name);
    ClosePopups(driver);
    if (GameAccess::GamePlay().IsGameOver())
        throw Failure("the level is over already");

    Guarded([&] {
        UIGroup::GetScreenLevelLose()->SetGameOverType(static_cast<LoseType>(*type));
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
    });
    driver.Step();
}

const CommandGroup COMMANDS{{"lose TYPE", Lose}};

} // namespace
} // namespace Playtest
