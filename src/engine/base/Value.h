#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class Fields;
class Value;

enum class ValueKind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    Text,
    Enum,
    Formatted, ///< any type with `std::string ToText(const T&)` and `bool FromText(std::string_view, T&)` beside it
    Vector,
    Color,
    Record,
    List, ///< lists and sets
    Map,
    Optional, ///< std::optional, std::unique_ptr and std::shared_ptr
};

/// Receives one entry of a container. Only maps have keys; elsewhere `key` is the element again.
using EntryVisitor = std::function<void(Value key, Value element)>;

/// What can be done with the objects of one type. Only the operations that suit the kind are set.
struct ValueType {
    ValueKind kind = ValueKind::Record;
    std::string_view enumDeclaration = {};
    std::string (*toText)(const void*) = nullptr;
    bool (*fromText)(std::string_view, void*) = nullptr;
    void (*describe)(void*, Fields&) = nullptr;
    void (*forEach)(void*, const EntryVisitor&) = nullptr;
    void (*add)(void*, const EntryVisitor&) = nullptr;
    void (*clear)(void*) = nullptr;
    void (*withScratch)(void*, const std::function<bool(Value)>&) = nullptr;
};

template <class T>
const ValueType& ValueTypeOf();

/// A reference to an object of any describable type, which lets one piece of untemplated code read and write them all.
/// It does not own the object. Include "engine/base/Record.h" to make one.
class Value {
public:
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, Value> && !std::is_const_v<T>) Value(T& target)
        : m_Target(&target), m_Type(&ValueTypeOf<T>()) {}

    /// For code that only reads through the result.
    template <class T>
    static Value ReadOnly(const T& target) {
        return Value(const_cast<T&>(target));
    }

    ValueKind Kind() const { return m_Type->kind; }
    void* Address() const { return m_Target; }
    /// The object itself; T must be the type of its kind (bool, int, int64_t, float, double, std::string).
    template <class T>
    T& As() const {
        return *static_cast<T*>(m_Target);
    }

    /// Kinds from Bool to Formatted have a text form: "true", "12", "0.5", an enum member's name.
    std::string ToString() const;
    /// Stores what the text stands for. False, with nothing changed, when it does not parse or there is no text form.
    bool Parse(std::string_view text) const;

    int EnumNumber() const;
    void SetEnumNumber(int number) const;
    /// False only for a NAMED_ENUM that holds the number of none of its members.
    bool IsEnumMember() const;

    /// The fields of a record, vector or colour.
    Fields GetFields() const;

    /// Lists, maps and optionals (which hold at most one element).
    void ForEach(const EntryVisitor& visit) const { m_Type->forEach(m_Target, visit); }
    /// Makes a new entry, lets `fill` set it and stores it. Nothing is stored when `fill` throws.
    void Add(const EntryVisitor& fill) const { m_Type->add(m_Target, fill); }
    void Clear() const { m_Type->clear(m_Target); }
    /// Hands `fill` an empty container of this one's type, which takes this one's place when `fill` returns true.
    void Rebuild(const std::function<bool(Value scratch)>& fill) const { m_Type->withScratch(m_Target, fill); }

private:
    void* m_Target;
    const ValueType* m_Type;
};

} // namespace Engine
