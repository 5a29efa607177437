/*
 * Works out which saga numbers belong in each configuration list by looking for an object code in
 * the level texts, and writes such a list into a configuration text. DeriveLists makes the JSON
 * that PutList then puts in place of the old array.
 */
#include "levels/library/DerivedLists.h"

#include <fmt/format.h>

namespace Vorn::Levels {
namespace {

struct ListRule {
    std::string_view field;
    std::string_view objectType;
    /// The map speaks of the file that the player will get, which is not always the saga folder's.
    bool followsReplacements;
};

constexpr ListRule LIST_RULES[] = {
    {"jsonLevelsHaveObstacle", "O", false},
    {"jsonLevelsShowBarrierV2", "TL", true},
    {"jsonLevelsShowPedestrian", "P", true},
    {"jsonLevelsShowTrain", "TR", true},
};

} // namespace

// Numbers come out in the order of ListLevelFiles. A replaced file is judged by its replacement's
// text but listed under its saga number.
std::vector<DerivedList> DeriveLists(const LevelSource& source) {
    std::vector<DerivedList> lists;
    for (const ListRule& rule : LIST_RULES) {
        std::vector<int> numbers;
        for (const LevelFile& file : ListLevelFiles())
            if (file.folder == Folder::SAGA &&
                HoldsCode(source(rule.followsReplacements ? GetShippedSagaFile(file.number) : file), rule.objectType))
                numbers.push_back(file.number);
        lists.push_back({rule.field, fmt::format("[{}]", fmt::join(numbers, ", "))});
    }
    return lists;
}

// A failed search hands npos on to the next step, so one test at the end covers a missing key or
// bracket. The array must be flat, as it is taken to end at the first closing bracket.
std::optional<std::string> PutList(std::string configText, const DerivedList& list) {
    const std::string key = fmt::format("\"{}\"", list.field);
    const size_t at = configText.find(key);
    const size_t open = at == key.npos ? at : configText.find('[', at);
    const size_t close = open == key.npos ? open : configText.find(']', open);
    if (close == key.npos)
        return std::nullopt;
    return configText.replace(open, close - open + 1, list.json);
}

} // namespace Vorn::Levels
