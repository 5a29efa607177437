#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A fault in a model file; the message starts with the file and the line.
struct ModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a model file as words, each with the numbers that follow it, and the block it opens.
struct ModelStatement {
    struct Clause {
        std::string word;
        std::vector<float> numbers;
    };

    std::string place;
    std::vector<Clause> clauses;
    std::vector<ModelStatement> block;

    /// Throws ModelError for unbalanced braces and bad numbers.
    static std::vector<ModelStatement> Parse(std::string_view text, std::string_view file);

    [[noreturn]] void Fail(std::string_view reason) const;
    const std::string& Verb() const { return clauses[0].word; }
    /// The clause after the verb: a colour or a name, with the shape's measures.
    const Clause& Subject() const;

    /// An option is a clause after the subject.
    bool Has(std::string_view option) const { return Find(option) != nullptr; }
    /// The option's numbers, or none without it. Fails unless there are `count` of them.
    std::span<const float> Numbers(std::string_view option, size_t count) const;
    float Number(std::string_view option, float fallback) const;
    /// A whole number in a range.
    int Count(std::string_view option, int fallback, int least, int most) const;
    /// One number stands for all the components.
    Vec2 Pair(std::string_view option, float fallback) const;
    Vec3 Triple(std::string_view option, float fallback) const;
    /// The word that follows the option.
    std::optional<std::string> Word(std::string_view option) const;

private:
    const Clause* Find(std::string_view option) const;
};

} // namespace Engine
