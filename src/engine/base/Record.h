#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Value.h"

#include <initializer_list>
#include <optional>
#include <vector>

/// Lists members of a record under their own names: void Describe(Fields& fields) { FIELDS(fields, id, cost); }
#define FIELDS(fields, ...) (fields).AddAll(#__VA_ARGS__, {__VA_ARGS__}, ::Engine::FieldRule::Plain)
/// The same for members that a configuration file may leave out.
#define OPTIONAL_FIELDS(fields, ...) (fields).AddAll(#__VA_ARGS__, {__VA_ARGS__}, ::Engine::FieldRule::Optional)

namespace Engine {

enum class FieldRule {
    Plain,
    Optional, ///< a configuration file may leave it out
    Replace,  ///< a stored list takes the place of the default one instead of being appended to it
};

struct Field {
    std::string_view name;
    Value value;
    FieldRule rule = FieldRule::Plain;
};

/// A member that is reached through code. `get` shows its visitor the current value; `set`, empty when the property is
/// read-only, lets its visitor fill a value and then runs the setter with it.
struct Property {
    using Visitor = std::function<void(Value)>;

    std::string_view name;
    std::function<void(const Visitor&)> get;
    std::function<void(const Visitor&)> set;
};

/// The description of one record, as its `void Describe(Fields&)` gives it. The one list serves JSON, field editors and
/// table imports. It refers to the record and must not outlive it; names must be literals.
class Fields {
public:
    struct Problem {
        std::string_view field;
        std::string_view message;
    };

    void Add(std::string_view name, Value value, FieldRule rule = FieldRule::Plain);
    void AddAll(std::string_view names, std::initializer_list<Value> values, FieldRule rule);

    template <class Getter>
    void AddProperty(std::string_view name, Getter get) {
        m_Properties.push_back({name, [get](const Property::Visitor& visit) { visit(Value::ReadOnly(get())); }, {}});
    }

    template <class Getter, class Setter>
    void AddProperty(std::string_view name, Getter get, Setter set) {
        AddProperty(name, get);
        m_Properties.back().set = [set](const Property::Visitor& fill) {
            std::decay_t<std::invoke_result_t<Getter>> value{};
            fill(value);
            set(std::move(value));
        };
    }

    /// States what the code expects of a field. A configuration file that does not meet it is refused with the message.
    void Require(bool holds, std::string_view field, std::string_view message);

    /// The fields, without the properties, in declared order.
    auto begin() const { return m_Fields.begin(); }
    auto end() const { return m_Fields.end(); }
    const Field* Find(std::string_view name) const;

    const std::vector<Property>& Properties() const { return m_Properties; }
    const Property* FindProperty(std::string_view name) const;

    const std::optional<Problem>& FirstProblem() const { return m_Problem; }

private:
    std::vector<Field> m_Fields;
    std::vector<Property> m_Properties;
    std::optional<Problem> m_Problem;
};

} // namespace Engine

#include "engine/base/ValueTypes.h"
