#pragma once

#include "engine/base/Json.h"
#include "playtest/Driver.h"

#include <initializer_list>
#include <iosfwd>

namespace Playtest {

/// The words after a command's name. Asking for one that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return m_Text.empty(); }
    bool NextIsNumber() const;
    std::string Word();
    double Number();
    int Integer();
    Engine::Vec2 Point();
    /// All that is left of the line, spaces included.
    std::string Rest();

private:
    std::string_view NextWord() const;

    std::string_view m_Text;
};

struct Command {
    /// The name, then the arguments as the help shows them: "wait SECONDS".
    std::string_view usage;
    void (*run)(Driver& driver, Arguments& arguments);
};

/// Adds commands to the language. A file under commands/ defines one of these as a constant.
struct CommandGroup {
    CommandGroup(std::initializer_list<Command> commands);
};

/// Adds a member to what `state` prints, in the same way.
struct StateMember {
    StateMember(std::string_view name, Engine::Json (*read)());
};

Engine::Json ReadState();
/// One member of it.
Engine::Json ReadState(std::string_view member);
/// One line for each command.
std::string CommandHelp();

/// Runs a command on each line that is neither blank nor starts with '#'. A Failure names the line.
void RunScript(Driver& driver, std::istream& script);
void RunScript(Driver& driver, std::string_view script);

} // namespace Playtest
