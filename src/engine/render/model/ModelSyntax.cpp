/*
 * Parses model text into a tree of statements and gives typed access to their options. Parse cuts
 * the text into lines and words, AddWord groups each word with the numbers after it, and a stack
 * of open blocks nests the statements. The accessors all look options up through Find and report
 * faults through Fail, which puts the statement's file and line in front.
 */
#include "engine/render/model/ModelSyntax.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr size_t DEEPEST_BLOCK = 16;
constexpr float LARGEST_NUMBER = 10000;

/// Cuts the text at the first of the separators and returns what stood before it.
std::string_view Take(std::string_view& text, std::string_view separators) {
    // Without a separator the rest of the text is taken and nothing remains, which ends the
    // callers' loops.
    const size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return taken;
}

void AddWord(ModelStatement& statement, std::string_view word) {
    // The first character alone decides between number and word, so the word must not be empty;
    // Parse skips the empty ones between separators.
    if (std::string_view("-.0123456789").find(word[0]) == std::string_view::npos) {
        statement.clauses.push_back({std::string(word), {}});
        return;
    }
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // "1.5m" fails because characters are left over. The negated comparison also refuses "-nan",
    // for which a plain `>` would be false.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= LARGEST_NUMBER))
        statement.Fail(fmt::format("bad number '{}'", word));
    if (statement.clauses.empty())
        statement.Fail("a line starts with a word");
    statement.clauses.back().numbers.push_back(number);
}

} // namespace

std::vector<ModelStatement> ModelStatement::Parse(std::string_view text, std::string_view file) {
    // A stack: the first entry is a nameless root that gathers the top-level statements, and each
    // further one is a block still waiting for its '}'.
    std::vector<ModelStatement> open(1);
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = Take(text, "\n");
        line = line.substr(0, line.find("//"));
        ModelStatement statement;
        statement.place = fmt::format("{}:{}", file, number);
        while (!line.empty())
            if (const std::string_view word = Take(line, " \t\r,"); !word.empty())
                AddWord(statement, word);
        if (statement.clauses.empty())
            continue;

        if (statement.Verb() == "}") {
            if (open.size() == 1 || statement.clauses.size() > 1)
                statement.Fail("'}' stands alone and closes a block");
            // The finished block moves into its parent only now, so a parent receives its children
            // complete and in file order.
            open[open.size() - 2].block.push_back(std::move(open.back()));
            open.pop_back();
        } else if (statement.clauses.back().word == "{") {
            statement.clauses.pop_back();
            // A '{' needs a statement before it on the same line. The root counts as one entry, so
            // 16 nested blocks pass and the 17th fails.
            if (statement.clauses.empty() || open.size() > DEEPEST_BLOCK)
                statement.Fail("a block cannot start here");
            open.push_back(std::move(statement));
        } else {
            open.back().block.push_back(std::move(statement));
        }
    }
    // The innermost open block is reported, at the line that opened it.
    if (open.size() > 1)
        open.back().Fail("the block is not closed");
    return std::move(open[0].block);
}

void ModelStatement::Fail(std::string_view reason) const {
    throw ModelError(fmt::format("{}: {}", place, reason));
}

const ModelStatement::Clause& ModelStatement::Subject() const {
    // Numbers straight after the verb are refused, since measures belong to the subject.
    if (clauses.size() < 2 || !clauses[0].numbers.empty())
        Fail(fmt::format("'{}' needs a colour or a name", Verb()));
    return clauses[1];
}

const ModelStatement::Clause* ModelStatement::Find(std::string_view option) const {
    // Skips the verb and the subject, so a subject that is spelled like an option is not taken for
    // one. A group has no subject, and its options start right after the verb. If an option occurs
    // twice, the first one counts.
    const auto first = clauses.begin() + (Verb() == "group" ? 1 : std::min<size_t>(2, clauses.size()));
    const auto found = std::ranges::find(first, clauses.end(), option, &Clause::word);
    return found == clauses.end() ? nullptr : &*found;
}

std::span<const float> ModelStatement::Numbers(std::string_view option, size_t count) const {
    const Clause* clause = Find(option);
    if (!clause)
        return {};
    if (clause->numbers.size() != count)
        Fail(fmt::format("'{}' takes {} number(s)", option, count));
    return clause->numbers;
}

float ModelStatement::Number(std::string_view option, float fallback) const {
    // Has comes first because Numbers returns an empty span for a missing option, where [0] would
    // be out of bounds.
    return Has(option) ? Numbers(option, 1)[0] : fallback;
}

int ModelStatement::Count(std::string_view option, int fallback, int least, int most) const {
    // The parser limits numbers to 10000 either way, so one from the file always fits an int. The
    // fallback is held to the range too.
    const int count = int(Number(option, float(fallback)));
    if (count < least || count > most)
        Fail(fmt::format("'{}' runs from {} to {}", option, least, most));
    return count;
}

Vec2 ModelStatement::Pair(std::string_view option, float fallback) const {
    // Number covers both a missing option and a single value: 0.5 becomes (0.5, 0.5). Any other
    // count has to be exactly two.
    if (!Has(option) || Find(option)->numbers.size() == 1)
        return Vec2(Number(option, fallback));
    const auto numbers = Numbers(option, 2);
    return {numbers[0], numbers[1]};
}

Vec3 ModelStatement::Triple(std::string_view option, float fallback) const {
    if (!Has(option) || Find(option)->numbers.size() == 1)
        return Vec3(Number(option, fallback));
    const auto numbers = Numbers(option, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

std::optional<std::string> ModelStatement::Word(std::string_view option) const {
    const Clause* clause = Find(option);
    if (!clause)
        return std::nullopt;
    // The word is the next clause in the vector, so the option must not be the last one.
    if (clause == &clauses.back())
        Fail(fmt::format("'{}' needs a word after it", option));
    return clause[1].word;
}

} // namespace Engine
