#pragma once

#include "engine/base/Record.h"

#include <stdexcept>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

/// One line that says where a text is wrong and why, as in "shop.json: carItemData[2].id: expected a whole number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A record is written as its fields, then its properties, in declared order. Enums are numbers, except as map keys.
Json ToJsonTree(Value value);
/// Compact text.
std::string ToJson(Value value);

template <class T>
std::string ToJson(const T& value) {
    return ToJson(Value::ReadOnly(value));
}

/// Throws JsonError when the text is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

/// Reads stored data, which an older or newer version may have written: members are applied in text order, unknown ones
/// are ignored, missing ones keep their value, setters run, and lists and maps receive the read elements on top of
/// their own. Throws JsonError for a member of the wrong type, leaving the target partly filled.
void ReadJsonTree(const Json& tree, Value target);
void ReadJson(std::string_view text, Value target);
/// False when the text is empty, null or unreadable.
bool TryReadJson(std::string_view text, Value target);

/// A new T filled from the text; nothing when the text is empty, null or unreadable.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    std::optional<T> result(std::in_place);
    if (!TryReadJson(text, *result))
        result.reset();
    return result;
}

/// Replaces one field or writable property of a record by a JSON text. Throws JsonError when there is no such member.
void WriteMember(Value record, std::string_view name, std::string_view text);

/// Reads a hand-written file, where every slip should be reported: unknown members, missing ones (unless optional) and
/// unmet requirements are errors too, and lists and maps replace their defaults. Throws JsonError naming file and
/// field. Enums may be names, vectors [x, y] and colours "#RRGGBB" or "#RRGGBBAA".
void ReadConfigJson(std::string_view text, std::string_view fileName, Value target);

} // namespace Engine
