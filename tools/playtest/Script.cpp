/*
 * Runs a playtest script: each line is trimmed, its first word is looked up in a table of
 * commands, and the function found there gets the words that follow. That table, and a second one
 * of state members, fill as the CommandGroup and StateMember constants are constructed. Arguments
 * hands out words from the front and shortens its view of the line as it goes, so a word can be
 * taken only once.
 */
#include "playtest/Script.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Playtest {
namespace {

constexpr std::string_view BLANKS = " \t\r";

// These fill before main, in no known order, so each is made by its first user.
auto& Commands() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

auto& StateMembers() {
    static std::map<std::string_view, Engine::Json (*)()> members;
    return members;
}

std::string_view Trimmed(std::string_view text) {
    // A text of blanks alone comes out empty: the cut is capped at its size, and npos + 1 below
    // wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

template <class T>
std::optional<T> Parse(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "1.5" is no int: reading stops at the point. For a
    // double, from_chars also takes "inf" and "nan", which isfinite turns away.
    return error == std::errc{} && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class T>
T ParseOrFail(const std::string& word, std::string_view kind) {
    if (const auto number = Parse<T>(word))
        return *number;
    throw Failure("\"{}\" is not {}", word, kind);
}

void RunLine(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const auto found = Commands().find(arguments.Word());
    if (found == Commands().end())
        throw Failure("no such command");
    found->second.run(driver, arguments);
    // What is left over is known only once the command has taken its words, so it has already
    // acted when this fails.
    if (!arguments.IsEmpty())
        throw Failure("too many arguments for \"{}\"", found->second.usage);
}

} // namespace

Arguments::Arguments(std::string_view text) : m_Text(Trimmed(text)) {}

std::string_view Arguments::NextWord() const {
    return m_Text.substr(0, m_Text.find_first_of(BLANKS));
}

bool Arguments::NextIsNumber() const {
    return Parse<double>(NextWord()).has_value();
}

std::string Arguments::Word() {
    if (IsEmpty())
        throw Failure("an argument is missing");
    const std::string word(NextWord());
    m_Text = Trimmed(m_Text.substr(word.size()));
    return word;
}

double Arguments::Number() {
    return ParseOrFail<double>(Word(), "a number");
}

int Arguments::Integer() {
    return ParseOrFail<int>(Word(), "a whole number");
}

Engine::Vec2 Arguments::Point() {
    // Read in its own statement, since the order in which a call's arguments are evaluated is not
    // fixed.
    const double x = Number();
    return Engine::Vec2(x, Number());
}

std::string Arguments::Rest() {
    const std::string rest(m_Text);
    // Called for its failure when nothing is left; the word itself is not needed.
    Word();
    m_Text = {};
    return rest;
}

CommandGroup::CommandGroup(std::initializer_list<Command> commands) {
    // The key is a view into the usage text, which must therefore outlive the table, as a string
    // literal does.
    for (const Command& command : commands)
        Commands().emplace(command.usage.substr(0, command.usage.find(' ')), command);
}

StateMember::StateMember(std::string_view name, Engine::Json (*read)()) {
    StateMembers().emplace(name, read);
}

Engine::Json ReadState() {
    Engine::Json state = Engine::Json::object();
    for (const auto& [name, read] : StateMembers())
        state[std::string(name)] = read();
    return state;
}

Engine::Json ReadState(std::string_view member) {
    const auto found = StateMembers().find(member);
    return found == StateMembers().end() ? Engine::Json() : found->second();
}

std::string CommandHelp() {
    std::string help;
    for (const auto& [name, command] : Commands())
        help += fmt::format("  {}\n", command.usage);
    return help;
}

void RunScript(Driver& driver, std::istream& script) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        const std::string_view line = Trimmed(text);
        try {
            if (!line.empty() && !line.starts_with('#'))
                RunLine(driver, line);
        } catch (const std::exception& failure) {
            throw Failure("line {}: {}: {}", number, line, failure.what());
        }
    }
}

void RunScript(Driver& driver, std::string_view script) {
    std::istringstream stream{std::string(script)};
    RunScript(driver, stream);
}

} // namespace Playtest
