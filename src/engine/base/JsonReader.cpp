/*
 * Turns JSON text into a tree, then fills described values from that tree. TreeBuilder receives
 * the library's parse events and builds the tree; Reader then walks tree and target side by side,
 * choosing by the target's kind and calling itself for whatever is nested. One Reader class serves
 * both lenient stored data and strict configuration files, and a flag set at construction decides
 * which. Every failure in the text leaves as a JsonError, which is why TryReadJson and
 * ReadConfigJson catch nothing else.
 */
#include "engine/base/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Open compares before it pushes, so 65 containers may be open at once and the 66th is refused.
constexpr int MAX_DEPTH = 64;

class Reader {
public:
    explicit Reader(bool isStrict) : m_IsStrict(isStrict) {}

    // A null that ReadNull does not settle goes on into the switch and fails there with the
    // message of the expected kind, so a null for an int reports "expected a whole number".
    void Read(const Json& tree, Value target) {
        if (tree.is_null() && ReadNull(target))
            return;
        switch (target.Kind()) {
        case ValueKind::Bool:
            Expect(tree.is_boolean(), "true or false");
            target.As<bool>() = tree.get<bool>();
            break;
        case ValueKind::Int: target.As<int>() = Integer<int>(tree); break;
        case ValueKind::Long: target.As<int64_t>() = Integer<int64_t>(tree); break;
        case ValueKind::Float: target.As<float>() = Real<float>(tree); break;
        case ValueKind::Double: target.As<double>() = Real<double>(tree); break;
        case ValueKind::Text:
        case ValueKind::Formatted:
            Expect(tree.is_string(), "a text");
            Parse(tree.get<std::string>(), target);
            break;
        case ValueKind::Enum: ReadEnum(tree, target); break;
        case ValueKind::Vector: tree.is_array() ? ReadComponents(tree, target) : ReadRecord(tree, target); break;
        case ValueKind::Color: tree.is_string() ? ReadHexColor(tree, target) : ReadRecord(tree, target); break;
        case ValueKind::Record: ReadRecord(tree, target); break;
        case ValueKind::List: ReadList(tree, target); break;
        case ValueKind::Map: ReadMap(tree, target); break;
        // An optional adds no step to the path, because its content stands in the JSON directly,
        // without a wrapper.
        case ValueKind::Optional: target.Add([&](Value, Value element) { Read(tree, element); }); break;
        }
    }

    /// False when the record has no field or writable property of that name.
    bool ReadMember(const Fields& fields, std::string_view name, const Json& tree, bool replacesList = false) {
        const Step step(*this, name);
        if (const Field* field = fields.Find(name)) {
            // Lists otherwise grow when read leniently: a default of [1, 2] and a text of [3] give
            // [1, 2, 3]. Clearing first gives [3].
            if (field->value.Kind() == ValueKind::List && (replacesList || field->rule == FieldRule::Replace))
                field->value.Clear();
            Read(tree, field->value);
            return true;
        }
        const Property* property = fields.FindProperty(name);
        // A read-only property counts as unknown. The writer does put such properties in its
        // output, and a lenient read passes over them, while a strict one reports them.
        if (!property || !property->set)
            return false;
        // The value handed over is a fresh default and not the current one, so members the text
        // leaves out get their defaults. When Read throws, the setter does not run.
        property->set([&](Value value) { Read(tree, value); });
        return true;
    }

    [[noreturn]] void FailAt(std::string_view name, std::string_view message) {
        const Step step(*this, name);
        Fail(message);
    }

private:
    /// Extends the path that errors name for as long as it lives.
    struct Step {
        // An index joins without a dot, so "items", "[2]" and "id" give "items[2].id".
        Step(Reader& reader, std::string_view name) : path(reader.m_Path), length(path.size()) {
            if (!path.empty() && !name.starts_with('['))
                path += '.';
            path += name;
        }
        // Cuts the path back to its earlier length, also while an exception passes through; the
        // error has copied the path by then.
        ~Step() { path.resize(length); }

        std::string& path;
        size_t length;
    };

    [[noreturn]] void Fail(std::string_view message) const {
        throw JsonError(m_Path.empty() ? std::string(message) : fmt::format("{}: {}", m_Path, message));
    }

    void Expect(bool holds, std::string_view what) const {
        if (!holds)
            Fail(fmt::format("expected {}", what));
    }

    void Parse(std::string_view text, Value target) const {
        if (!target.Parse(text))
            Fail(fmt::format("\"{}\" is not a valid value", text));
    }

    // True when the null has been dealt with. A lenient read empties lists, texts and optionals
    // and leaves records and maps as they are; a strict one accepts null only for an optional.
    bool ReadNull(Value target) const {
        const ValueKind kind = target.Kind();
        if (m_IsStrict && kind != ValueKind::Optional)
            return false;
        if (kind == ValueKind::Optional || kind == ValueKind::List)
            target.Clear();
        else if (kind == ValueKind::Text)
            target.As<std::string>().clear();
        else
            return kind == ValueKind::Record || kind == ValueKind::Map;
        return true;
    }

    template <class T>
    T Integer(const Json& tree) const {
        using Limits = std::numeric_limits<T>;
        // A float is welcome when it is whole: 1e3 gives 1000, 2.5 fails. The bound is the negated
        // minimum, a power of two that a double holds exactly, whereas the largest int64_t would
        // be rounded up and let 2^63 through to an overflowing cast.
        if (tree.is_number_float()) {
            const double number = tree.get<double>();
            Expect(number == std::floor(number) && std::abs(number) < -static_cast<double>(Limits::min()),
                   "a whole number");
            return static_cast<T>(number);
        }
        Expect(tree.is_number_integer(), "a whole number");
        // Numbers stored as unsigned are compared as uint64_t, since a large one read as int64_t
        // would turn negative. So 3000000000 is refused for an int instead of wrapping.
        Expect(tree.is_number_unsigned() ? std::in_range<T>(tree.get<uint64_t>())
                                         : std::in_range<T>(tree.get<int64_t>()),
               "a smaller number");
        return tree.get<T>();
    }

    template <class T>
    T Real(const Json& tree) const {
        Expect(tree.is_number(), "a number");
        // Has to come before the conversion: 1e39 fits a double but no float, and narrowing it
        // would be undefined.
        Expect(std::abs(tree.get<double>()) <= std::numeric_limits<T>::max(), "a smaller number");
        return tree.get<T>();
    }

    void ReadEnum(const Json& tree, Value target) const {
        if (tree.is_string())
            Parse(tree.get<std::string>(), target);
        else
            target.SetEnumNumber(Integer<int>(tree));
        // A lenient read keeps a number that no member has, as data from another version may hold
        // one. Names must match a member in both modes.
        Expect(!m_IsStrict || target.IsEnumMember(), "one of the named values");
    }

    // Components are matched by position, so the array needs exactly as many elements as the
    // vector has fields. They add no step to the path: an error names the vector itself.
    void ReadComponents(const Json& tree, Value target) {
        const Fields fields = target.GetFields();
        const size_t count = static_cast<size_t>(fields.end() - fields.begin());
        Expect(tree.size() == count, fmt::format("{} numbers", count));
        size_t index = 0;
        for (const Field& field : fields)
            Read(tree[index++], field.value);
    }

    void ReadHexColor(const Json& tree, Value target) const {
        std::string text = tree.get<std::string>();
        // Without alpha the colour is opaque: "#FF8000" becomes "#FF8000ff".
        if (text.size() == 7)
            text += "ff";
        uint32_t rgba = 0;
        const char* end = text.data() + text.size();
        // The length is tested first, so the first character is looked at only when there are
        // nine. The parse must stop exactly at the end, which refuses a stray character among the
        // eight digits.
        Expect(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
               "a colour like \"#RRGGBB\"");
        // Takes the top byte for each channel and shifts the next one up, so the fields must be
        // described as red, green, blue, alpha. From ff8000ff come 1, about 0.502, 0 and 1.
        for (const Field& channel : target.GetFields()) {
            channel.value.As<float>() = static_cast<float>(rgba >> 24) / 255.0f;
            rgba <<= 8;
        }
    }

    void ReadRecord(const Json& tree, Value target) {
        Expect(tree.is_object(), "an object");
        const Fields fields = target.GetFields();
        for (const auto& [name, member] : tree.items())
            if (!ReadMember(fields, name, member) && m_IsStrict)
                FailAt(name, "unknown field");
        // Only after all members are in, because the requirements judge the values just read.
        if (m_IsStrict)
            CheckComplete(tree, target);
    }

    void CheckComplete(const Json& tree, Value record) {
        // Described again, because requirements are evaluated while describing.
        const Fields fields = record.GetFields();
        // Goes through fields only, so a property left out of a file is not reported. Missing
        // fields are looked for before requirements, so that an omission is not blamed on the
        // default value it left behind.
        for (const Field& field : fields) {
            const bool mayBeAbsent = field.rule == FieldRule::Optional || field.value.Kind() == ValueKind::Optional;
            if (!mayBeAbsent && !tree.contains(std::string(field.name)))
                FailAt(field.name, "missing");
        }
        if (const auto& problem = fields.FirstProblem())
            FailAt(problem->field, problem->message);
    }

    void ReadList(const Json& tree, Value target) {
        Expect(tree.is_array(), "a list");
        if (m_IsStrict)
            target.Clear();
        // The index in the path counts the elements of the text. In a lenient read it can differ
        // from the place in the target, which may have held elements before.
        for (size_t index = 0; index < tree.size(); ++index) {
            const Step step(*this, fmt::format("[{}]", index));
            target.Add([&](Value, Value element) { Read(tree[index], element); });
        }
    }

    void ReadMap(const Json& tree, Value target) {
        Expect(tree.is_object(), "an object");
        if (m_IsStrict)
            target.Clear();
        for (auto entry = tree.begin(); entry != tree.end(); ++entry) {
            const Step step(*this, entry.key());
            target.Add([&](Value key, Value element) {
                // JSON keys are always text, so an int key arrives as "7" and is parsed like any
                // other formatted value, before its element is read.
                Parse(entry.key(), key);
                Read(entry.value(), element);
            });
        }
    }

    bool m_IsStrict;
    // Where the read is now, empty at the root. Each nested Step extends it, so a Reader serves
    // one read at a time.
    std::string m_Path;
};

/// The library's message without its code.
std::string ErrorMessage(const Json::exception& error) {
    const std::string_view message = error.what();
    // The library puts its code in brackets before the first space. Without a space, find gives
    // npos, adding 1 wraps to 0, and the whole message is kept.
    return std::string(message.substr(message.find(' ') + 1));
}

/// Builds the tree of a text in one pass. The library's own builder looks up every member's name among all those
/// before it, so that an object of n members took n * n steps, and a large file from outside froze the game; here an
/// object past a few members keeps an index by name. As there, a name given twice keeps its first place and takes the
/// last value.
class TreeBuilder {
public:
    using String = Json::string_t;

    // Moves the tree out, so it can be called only once, after the parse.
    Json Result() { return std::move(m_Root); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const String&) { return Add(value); }
    bool string(String& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(size_t) { return Open(Json::object()); }
    // Waits here for the value that follows. A nested container takes the key when it is opened,
    // before its own keys overwrite it.
    bool key(String& name) {
        m_Key = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }

    [[noreturn]] bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw JsonError(ErrorMessage(error));
    }

private:
    using Members = Json::object_t::Container;

    static constexpr size_t INDEXED_SIZE = 16;

    // The pointer leads into the parent's storage and stays valid because only the innermost open
    // container grows. The index holds positions and not addresses, as the member list moves when
    // it grows.
    struct Container {
        Json* tree;
        std::unordered_map<String, size_t> index;
    };

    bool Open(Json&& empty) {
        // Copying and destroying a tree recurse, so a hostile text could otherwise overflow the stack.
        if (m_Open.size() > size_t{MAX_DEPTH})
            throw JsonError("nested too deeply");
        m_Open.push_back({Place(std::move(empty)), {}});
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }

    // Puts a value at the root, at the end of the innermost array, or under the current key of the
    // innermost object, and returns where it now lives, which Open needs to fill it later.
    Json* Place(Json&& value) {
        if (m_Open.empty())
            return &(m_Root = std::move(value));
        Container& container = m_Open.back();
        if (container.tree->is_array())
            return &container.tree->get_ref<Json::array_t&>().emplace_back(std::move(value));
        // As a list: the object's own operations are the ones that search.
        auto& members = static_cast<Members&>(container.tree->get_ref<Json::object_t&>());
        // {"a": 1, "b": 2, "a": 3} becomes {"a": 3, "b": 2}. The position is unchanged, so the
        // index needs no update.
        if (const auto found = Find(container, members); found < members.size())
            return &(members[found].second = std::move(value));
        // Runs when the 17th member arrives: the 16 already there enter the index together, and
        // from then on each new one is added singly.
        if (members.size() == INDEXED_SIZE)
            for (size_t member = 0; member < members.size(); ++member)
                container.index.emplace(members[member].first, member);
        // Must copy the key before the next line moves it away.
        if (!container.index.empty())
            container.index.emplace(m_Key, members.size());
        return &members.emplace_back(std::move(m_Key), std::move(value)).second;
    }

    /// The place of the member named by the current key, or the number of members when there is none.
    size_t Find(const Container& container, const Members& members) const {
        // An empty index means the object is still small enough for a plain search.
        if (!container.index.empty()) {
            const auto found = container.index.find(m_Key);
            return found == container.index.end() ? members.size() : found->second;
        }
        size_t member = 0;
        while (member < members.size() && members[member].first != m_Key)
            ++member;
        return member;
    }

    Json m_Root;
    std::vector<Container> m_Open;
    String m_Key;
};

} // namespace

Json ParseJson(std::string_view text) {
    TreeBuilder builder;
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        // For what the library throws by itself; a JsonError from the builder is no
        // Json::exception and passes straight through.
        throw JsonError(ErrorMessage(error));
    }
    return builder.Result();
}

void ReadJsonTree(const Json& tree, Value target) {
    Reader(false).Read(tree, target);
}

void ReadJson(std::string_view text, Value target) {
    ReadJsonTree(ParseJson(text), target);
}

// A text that parses but fails while being read can leave the target partly changed even though
// the result is false. Exceptions other than JsonError, such as one from a setter, reach the
// caller.
bool TryReadJson(std::string_view text, Value target) {
    try {
        const Json tree = ParseJson(text);
        if (tree.is_null())
            return false;
        ReadJsonTree(tree, target);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

void WriteMember(Value record, std::string_view name, std::string_view text) {
    Reader reader(false);
    // The flag makes a list replace the old one, as the caller states the member's whole new
    // value.
    if (!reader.ReadMember(record.GetFields(), name, ParseJson(text), true))
        reader.FailAt(name, "unknown field");
}

void ReadConfigJson(std::string_view text, std::string_view fileName, Value target) {
    try {
        Reader(true).Read(ParseJson(text), target);
    } catch (const JsonError& error) {
        // Parse errors and field errors both pass here, so both get the file name in front.
        throw JsonError(fmt::format("{}: {}", fileName, error.what()));
    }
}

} // namespace Engine
