/*
 * Parses animation files and keeps the parsed sets for the world. The reader goes through the text
 * line by line: a clip or skin line opens an entry, and the curve and event lines after it fill
 * that entry until the next one opens. Every problem it finds is thrown with the number of the
 * current line, so a set is returned whole or not at all.
 */
#include "engine/animation/ClipFile.h"

#include "engine/base/Color.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Global.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <span>

namespace Engine {

namespace {

using Words = std::span<const std::string_view>;

/// A way to write a property. Its numbers fill the value from the component `first` on.
struct Spelling {
    std::string_view name;
    ClipProperty property;
    // Together with `most` this stays within the four components of a value.
    int first;
    // The bounds count the words of a key that are left once its time and ease are taken off. At
    // least one is needed, so an empty key never fits.
    size_t fewest;
    size_t most;
};

// "y 90" starts at component 1 and gives (0, 90, 0, 0); "angle" writes the third component of a
// rotation.
constexpr Spelling SPELLINGS[] = {
    {"position", ClipProperty::Position, 0, 2, 3}, {"x", ClipProperty::Position, 0, 1, 1},
    {"y", ClipProperty::Position, 1, 1, 1},        {"z", ClipProperty::Position, 2, 1, 1},
    {"rotation", ClipProperty::Rotation, 0, 3, 3}, {"angle", ClipProperty::Rotation, 2, 1, 1},
    {"scale", ClipProperty::Scale, 0, 1, 3},       {"alpha", ClipProperty::Alpha, 0, 1, 1},
    {"color", ClipProperty::Color, 0, 1, 1},       {"active", ClipProperty::Active, 0, 1, 1},
    {"sprite", ClipProperty::Sprite, 0, 1, 1},
};

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        parts.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

class Reader {
public:
    // Only a view is kept, so the path must outlive the reader.
    explicit Reader(std::string_view path) : m_Path(path) {}

    ClipSet Read(std::string_view text) {
        for (size_t start = 0; start < text.size();) {
            // The last line may lack its newline; the end of the text closes it.
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = text.substr(start, end - start);
            ++m_Line;
            // The carriage return counts as a separator, so files with Windows line ends read the
            // same.
            ReadLine(Split(line.substr(0, line.find("//")), " \t\r"));
            start = end + 1;
        }
        // Animator enters the first clip without looking whether there is one, and relies on this.
        Require(!m_Set.clips.empty(), "there is no clip");
        return std::move(m_Set);
    }

private:
    void Require(bool condition, std::string_view problem, std::string_view word = {}) const {
        if (!condition)
            throw AssetError(m_Path, fmt::format("line {}: {}{}", m_Line, problem, word));
    }

    void ReadLine(Words words) {
        if (words.empty())
            return;
        // The keywords are tested before anything is taken for a node, so a curve line cannot
        // start with a node named clip, skin or event.
        if (words[0] == "clip")
            return BeginClip(words);
        if (words[0] == "skin")
            return BeginSkin(words);
        Require(m_Clip, "expected clip or skin, found ", words[0]);
        if (words[0] == "event")
            return ReadEvent(words);
        ReadCurve(words);
    }

    void BeginClip(Words words) {
        const bool loops = words.size() == 4 && words[3] == "loop";
        Require(words.size() == 3 || loops, "expected: clip NAME SECONDS [loop]");
        Require(!m_Set.FindClip(words[1]), "a second clip named ", words[1]);
        // The pointer leads into a vector that may move its elements when it grows. That is
        // harmless because each growth sets the pointer anew.
        m_Clip = &m_Set.clips.emplace_back(Clip{std::string(words[1]), Number(words[2]), loops, {}, {}});
        // The player wraps the time of a looping clip by this length, which must not be zero.
        Require(m_Clip->duration >= 0.01f, "a clip lasts at least 0.01 s");
    }

    void BeginSkin(Words words) {
        Require(words.size() == 2, "expected: skin NAME");
        Require(!m_Set.FindSkin(words[1]), "a second skin named ", words[1]);
        // The duration stays 0, so Time() accepts no key or event of a skin at any time but 0.
        m_Clip = &m_Set.skins.emplace_back();
        m_Clip->name = words[1];
    }

    void ReadEvent(Words words) {
        Require(words.size() == 3, "expected: event SECONDS NAME");
        // Events stay in the order of the file, which is also the order in which the player goes
        // through them.
        m_Clip->events.push_back({Time(words[1]), std::string(words[2])});
    }

    void ReadCurve(Words words) {
        Require(words.size() >= 3, "expected: NODE PROPERTY KEYS");
        const auto spelling = std::ranges::find(SPELLINGS, words[1], &Spelling::name);
        Require(spelling != std::end(SPELLINGS), "unknown property ", words[1]);
        // The keys are read once and copied to each node of a list such as "lid,bow".
        const std::vector<ClipKey> keys = ReadKeys(words.subspan(2), *spelling);
        for (const std::string_view name : Split(words[0], ",")) {
            const size_t target = TargetIndex(name);
            const auto same = [&](const ClipCurve& c) {
                return c.target == target && c.property == spelling->property;
            };
            // The property is compared and not its spelling: after "lid x" a line "lid y" is
            // refused, as both are positions.
            Require(std::ranges::none_of(m_Clip->curves, same), "a second curve for the same property of ", name);
            m_Clip->curves.push_back({target, spelling->property, keys});
        }
    }

    std::vector<ClipKey> ReadKeys(Words words, const Spelling& spelling) const {
        std::vector<ClipKey> keys;
        for (auto start = words.begin();;) {
            // The bar has to be a word of its own, with blanks around it. One at the end of the
            // line leaves an empty key, which ReadKey refuses.
            const auto end = std::find(start, words.end(), "|");
            keys.push_back(ReadKey({start, end}, spelling));
            // Equal times pass; they let a value jump.
            Require(keys.size() == 1 || keys.back().time >= keys[keys.size() - 2].time, "key times must not fall");
            if (end == words.end())
                return keys;
            start = end + 1;
        }
    }

    // Takes the time from the front and the ease from the back, and what is left is the value.
    // "0.3: 90 OutBack" gives the time 0.3, the ease OutBack and the one word "90". Without a time
    // the key is at 0.
    ClipKey ReadKey(Words words, const Spelling& spelling) const {
        ClipKey key;
        if (!words.empty() && words[0].ends_with(':')) {
            key.time = Time(words[0].substr(0, words[0].size() - 1));
            words = words.subspan(1);
        }
        // A single word is left as the value even if it is also the name of an ease, as a sprite's
        // might be.
        if (const auto ease = words.size() > 1 ? ParseEase(words.back()) : std::nullopt) {
            key.ease = *ease;
            words = words.first(words.size() - 1);
        }
        Require(words.size() >= spelling.fewest && words.size() <= spelling.most, "a key does not fit ", spelling.name);
        if (spelling.property == ClipProperty::Sprite)
            key.sprite = words[0];
        else
            key.value = spelling.property == ClipProperty::Color ? HexColor(words[0]) : Numbers(words, spelling);
        return key;
    }

    Vec4 Numbers(Words words, const Spelling& spelling) const {
        Vec4 value(0);
        // One factor fills all components, while with two or three the rest stay 1: "2" scales by
        // (2, 2, 2) and "2 3" by (2, 3, 1).
        if (spelling.property == ClipProperty::Scale)
            value = Vec4(words.size() == 1 ? Number(words[0]) : 1);
        for (int axis = spelling.first; const std::string_view word : words)
            value[axis++] = Number(word);
        return value;
    }

    Vec4 HexColor(std::string_view word) const {
        const std::optional<Color> color = Color::Parse(word);
        Require(color.has_value(), "not a colour: ", word);
        return {color->r, color->g, color->b, color->a};
    }

    float Number(std::string_view word) const {
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be used up, so "0.8s" is refused. from_chars also reads "inf" and
        // "nan", which the last test keeps out.
        Require(error == std::errc() && end == word.data() + word.size() && std::isfinite(number),
                "not a number: ", word);
        return number;
    }

    float Time(std::string_view word) const {
        const float time = Number(word);
        Require(time >= 0 && time <= m_Clip->duration, "a time outside the clip: ", word);
        return time;
    }

    size_t TargetIndex(std::string_view name) {
        // Targets are only ever appended, so an index stays right, and all clips and skins of the
        // set share the list.
        const size_t index = std::ranges::find(m_Set.targets, name) - m_Set.targets.begin();
        if (index == m_Set.targets.size())
            m_Set.targets.emplace_back(name);
        return index;
    }

    std::string_view m_Path;
    int m_Line = 0;
    ClipSet m_Set;
    // The open clip or skin, inside m_Set; null until the first one begins.
    Clip* m_Clip = nullptr;
};

struct LoadedClipSets {
    // A map does not move its elements when it grows, so the references that LoadClipSet gave out
    // stay valid.
    std::map<std::string, ClipSet, std::less<>> byName;
};

} // namespace

ClipSet ParseClipSet(std::string_view text, std::string_view path) {
    return Reader(path).Read(text);
}

std::string ClipSetPath(std::string_view name) {
    return fmt::format("animations/{}.anim", name);
}

const ClipSet& LoadClipSet(std::string_view name) {
    auto& sets = Global<LoadedClipSets>().byName;
    if (const auto found = sets.find(name); found != sets.end())
        return found->second;
    const std::string path = ClipSetPath(name);
    // A file that fails to parse throws before anything is stored, and the next call reads it
    // again.
    return sets.emplace(name, ParseClipSet(Resources::Load(path), path)).first->second;
}

} // namespace Engine
