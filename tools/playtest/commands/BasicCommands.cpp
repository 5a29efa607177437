/*
 * Defines the script commands that act as a player's hands would, with a few that wait, move the
 * clock, restart, print the state or take a shot. Each takes its words from the arguments in order
 * and hands them to the driver. The texts and buttons are read afresh whenever the state is asked
 * for.
 */
#include "playtest/Script.h"
#include "playtest/Sight.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace Playtest {
namespace {

using Engine::Json;
using Engine::Key;

void Tap(Driver& driver, Arguments& arguments) {
    // A first word that is a number means a point. Otherwise the whole rest of the line is one
    // name, so names may hold spaces. "tap 2 Stars" is read as a point and fails on "Stars".
    if (arguments.NextIsNumber())
        driver.Tap(arguments.Point());
    else
        driver.Tap(arguments.Rest());
}

void Drag(Driver& driver, Arguments& arguments) {
    const Engine::Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

void PressKey(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto key = Engine::EnumValue(EnumDeclaration(Key{}), name);
    // Count is a name in the enum as well, but it marks the end of the keys and is none itself.
    if (!key || Key(*key) == Key::Count)
        throw Failure("the game has no key \"{}\"", name);
    driver.PressKey(Key(*key));
}

void PrintState(Driver& driver, Arguments&) {
    driver.Game();
    *driver.output << ReadState().dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

Json ButtonNames() {
    Json names = Json::array();
    for (const VisibleButton& button : VisibleButtons())
        names.push_back(button.name);
    return names;
}

const CommandGroup COMMANDS{
    {"wait SECONDS", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); }},
    {"tap NAME, or tap X Y", Tap},
    {"drag X1 Y1 X2 Y2", Drag},
    {"key NAME", PressKey},
    {"type TEXT", [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Rest()); }},
    {"clock SECONDS", [](Driver& driver, Arguments& arguments) { driver.MoveClock(arguments.Number()); }},
    {"restart", [](Driver& driver, Arguments&) { driver.Restart(); }},
    {"state", PrintState},
    {"shot FILE", [](Driver& driver, Arguments& arguments) { driver.Shot(arguments.Rest()); }},
};

const StateMember TEXTS("texts", [] { return Json(VisibleTexts()); });
const StateMember BUTTONS("buttons", ButtonNames);

} // namespace
} // namespace Playtest
