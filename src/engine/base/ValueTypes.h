/*
 * Builds, at compile time, the table of operations for each type that a `Value` refers to.
 * `ValueTypeOf` holds one constant table per type, and `Make` picks its kind by testing what the
 * type offers. The operations are lambdas without captures, so they convert to plain function
 * pointers and cast the untyped target back to the type they were made for. Containers start from
 * shared clear and scratch operations and add their own ways to visit and insert.
 */
#pragma once

// Works out the ValueType of each C++ type from its shape. Reached through Record.h.

#include "engine/base/Record.h"

namespace Engine {
namespace ValueTypes {

// The cast is unchecked: `target` must be the address of a T. A `Value` takes its pointer and its
// table from the same object, which keeps this true.
template <class T>
T& Cast(void* target) {
    return *static_cast<T*>(target);
}

template <class T>
void DescribeVector(void* target, Fields& fields) {
    T& vector = Cast<T>(target);
    fields.Add("x", vector.x);
    fields.Add("y", vector.y);
    if constexpr (requires { vector.z; })
        fields.Add("z", vector.z);
    if constexpr (requires { vector.w; })
        fields.Add("w", vector.w);
}

template <class T>
void DescribeColor(void* target, Fields& fields) {
    T& color = Cast<T>(target);
    fields.AddAll("r, g, b", {color.r, color.g, color.b}, FieldRule::Plain);
    fields.Add("a", color.a, FieldRule::Optional);
}

template <class T>
constexpr ValueType Container(ValueKind kind) {
    return {.kind = kind,
            .clear = [](void* target) { Cast<T>(target) = T(); },
            .withScratch =
                [](void* target, const std::function<bool(Value)>& fill) {
                    // Filling a separate object keeps the old content when `fill` returns false or
                    // throws.
                    T scratch;
                    if (fill(scratch))
                        Cast<T>(target) = std::move(scratch);
                }};
}

template <class T>
constexpr ValueType List() {
    using Element = typename T::value_type;
    ValueType type = Container<T>(ValueKind::List);
    type.forEach = [](void* target, const EntryVisitor& visit) {
        // Elements are handed out for reading only: those of a set are const, and changing one
        // would upset its order.
        for (const Element& element : Cast<T>(target))
            visit(Value::ReadOnly(element), Value::ReadOnly(element));
    };
    type.add = [](void* target, const EntryVisitor& fill) {
        Element element{};
        fill(element, element);
        // A `key_type` marks a set, which has no `push_back`. A `std::set` does not store an equal
        // element twice.
        if constexpr (requires { typename T::key_type; })
            Cast<T>(target).insert(std::move(element));
        else
            Cast<T>(target).push_back(std::move(element));
    };
    return type;
}

template <class T>
constexpr ValueType Map() {
    ValueType type = Container<T>(ValueKind::Map);
    type.forEach = [](void* target, const EntryVisitor& visit) {
        // The key is for reading only, but the element is the stored one, so a visitor can change
        // it in place.
        for (auto& [key, element] : Cast<T>(target))
            visit(Value::ReadOnly(key), element);
    };
    type.add = [](void* target, const EntryVisitor& fill) {
        typename T::key_type key{};
        typename T::mapped_type element{};
        fill(key, element);
        // The last entry for a key wins: adding "a" with 1 and then "a" with 2 leaves 2.
        Cast<T>(target).insert_or_assign(std::move(key), std::move(element));
    };
    return type;
}

template <class T>
constexpr ValueType Optional() {
    ValueType type = Container<T>(ValueKind::Optional);
    type.forEach = [](void* target, const EntryVisitor& visit) {
        if (T& holder = Cast<T>(target))
            visit(*holder, *holder);
    };
    type.add = [](void* target, const EntryVisitor& fill) {
        T holder;
        // The smart pointers have an `element_type` and `std::optional` does not. A `unique_ptr`
        // converts to a `shared_ptr`, so one line serves both.
        if constexpr (requires { typename T::element_type; })
            holder = std::make_unique<typename T::element_type>();
        else
            holder.emplace();
        fill(*holder, *holder);
        // Replaces what was held, and only once `fill` has returned.
        Cast<T>(target) = std::move(holder);
    };
    return type;
}

template <class T>
constexpr ValueType Enum() {
    // SetEnumNumber writes `sizeof(int)` bytes, so with a smaller enum it would overwrite what
    // lies next to it.
    static_assert(sizeof(T) == sizeof(int), "a described enum is stored as an int");
    if constexpr (requires { EnumDeclaration(T{}); })
        return {.kind = ValueKind::Enum, .enumDeclaration = EnumDeclaration(T{})};
    else
        return {.kind = ValueKind::Enum};
}

template <class T>
constexpr ValueType Formatted() {
    return {.kind = ValueKind::Formatted,
            .toText = [](const void* target) -> std::string { return ToText(*static_cast<const T*>(target)); },
            .fromText = [](std::string_view text, void* target) -> bool { return FromText(text, Cast<T>(target)); }};
}

// The order of the tests decides the kind of a type that fits several. Describe comes before
// FromText, maps come before lists because they too have `begin`, and x comes before r because a
// vector type such as glm's may offer both names. The final assertion depends on T, so it fires
// only for a type that fits no case.
template <class T>
constexpr ValueType Make() {
    if constexpr (std::is_same_v<T, bool>)
        return {.kind = ValueKind::Bool};
    else if constexpr (std::is_same_v<T, int>)
        return {.kind = ValueKind::Int};
    else if constexpr (std::is_same_v<T, int64_t>)
        return {.kind = ValueKind::Long};
    else if constexpr (std::is_same_v<T, float>)
        return {.kind = ValueKind::Float};
    else if constexpr (std::is_same_v<T, double>)
        return {.kind = ValueKind::Double};
    else if constexpr (std::is_same_v<T, std::string>)
        return {.kind = ValueKind::Text};
    else if constexpr (std::is_enum_v<T>)
        return Enum<T>();
    else if constexpr (requires(T & record, Fields & fields) { record.Describe(fields); })
        return {.describe = [](void* target, Fields& fields) { Cast<T>(target).Describe(fields); }};
    else if constexpr (requires(T & value) { FromText(std::string_view(), value); })
        return Formatted<T>();
    else if constexpr (requires { typename T::mapped_type; })
        return Map<T>();
    else if constexpr (requires(T & list) { list.begin(); })
        return List<T>();
    else if constexpr (requires(T & holder) { holder.reset(); })
        return Optional<T>();
    else if constexpr (requires(T & vector) { vector.x; })
        return {.kind = ValueKind::Vector, .describe = DescribeVector<T>};
    else if constexpr (requires(T & color) { color.r; })
        return {.kind = ValueKind::Color, .describe = DescribeColor<T>};
    else
        static_assert(sizeof(T) == 0, "this type needs a void Describe(Engine::Fields&)");
}

} // namespace ValueTypes

template <class T>
const ValueType& ValueTypeOf() {
    static constexpr ValueType TYPE = ValueTypes::Make<T>();
    return TYPE;
}

} // namespace Engine
