/*
 * Turns a described value into a JSON tree and the tree into text. ToJsonTree chooses by kind and
 * calls itself for elements, while WriteRecord calls it back for each field and property, so
 * nesting needs no further state.
 */
#include "engine/base/Json.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// Goes through the shortest text of the float, so that 0.1f is written as 0.1 and not as 0.10000000149.
double Widen(Value value) {
    const std::string text = value.ToString();
    double wide = 0;
    // Unlike strtod, from_chars pays no heed to the locale's decimal sign.
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

Json WriteRecord(Value record) {
    Json tree = Json::object();
    const Fields fields = record.GetFields();
    for (const Field& field : fields)
        tree[std::string(field.name)] = ToJsonTree(field.value);
    // Read-only properties are written too. The value is converted inside the visitor, because it
    // may be a temporary of the getter's call.
    for (const Property& property : fields.Properties())
        property.get([&](Value value) { tree[std::string(property.name)] = ToJsonTree(value); });
    return tree;
}

} // namespace

Json ToJsonTree(Value value) {
    // Starts as null, which is what an empty optional is written as.
    Json tree;
    switch (value.Kind()) {
    case ValueKind::Bool: return value.As<bool>();
    case ValueKind::Int: return value.As<int>();
    case ValueKind::Long: return value.As<int64_t>();
    case ValueKind::Float: return Widen(value);
    case ValueKind::Double: return value.As<double>();
    case ValueKind::Text:
    case ValueKind::Formatted: return value.ToString();
    case ValueKind::Enum: return value.EnumNumber();
    case ValueKind::Vector:
    case ValueKind::Color:
    case ValueKind::Record: return WriteRecord(value);
    case ValueKind::List:
        tree = Json::array();
        value.ForEach([&](Value, Value element) { tree.push_back(ToJsonTree(element)); });
        break;
    case ValueKind::Map:
        tree = Json::object();
        value.ForEach([&](Value key, Value element) { tree[key.ToString()] = ToJsonTree(element); });
        break;
    case ValueKind::Optional: value.ForEach([&](Value, Value element) { tree = ToJsonTree(element); }); break;
    }
    return tree;
}

std::string ToJson(Value value) {
    // -1 means no line breaks or indentation. Invalid UTF-8 is replaced by U+FFFD, where the
    // default handler would throw.
    return ToJsonTree(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Engine
