/*
 * Turns rows of cell texts into the elements of a list in a configuration asset. A downloaded
 * sheet and a local file take the same path: ParseCSVToConfigAsset matches the header's titles to
 * field names, rebuilds the list row by row and logs how much has changed, and then SetDirty has
 * the asset saved. A cell that does not fit its column throws, so the save is not reached.
 */
#include "devtools/sheets/GoogleSheetUtility.h"

#include "core/util/StringHelper.h"
#include "devtools/ModuleController.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "zoomjam/grid/CsvText.h"

#include <ranges>

using Vorn::ConfigAsset;

namespace VornModules::GoogleSheetUtility {
namespace {

using Row = std::vector<std::string>;

// Removes spaces anywhere, while Trim deals with the ends of what is left.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return std::string(Trim(text));
}

void Parse(Value field, std::string_view text) {
    if (!field.Parse(text))
        throw std::invalid_argument(fmt::format("The cell \"{}\" is not a value of its column's type", text));
}

/// Appends an element, unless `fill` turns it down.
void AddIf(Value list, const std::function<bool(Value element)>& fill) {
    // A type of its own, so that just this refusal is caught; an error from parsing a cell goes on
    // to the caller.
    struct TurnedDown {};
    try {
        list.Add([&](Value, Value element) {
            if (!fill(element))
                throw TurnedDown();
        });
    } catch (const TurnedDown&) {
    }
}

/// False when every cell that has a field is blank.
bool FillElement(Value element, const Row& columns, const Row& row) {
    // An element that is not a record has no fields to match, so it counts as blank and is turned
    // down.
    const Fields fields = element.Kind() == ValueKind::Record ? element.GetFields() : Fields();
    bool hasContent = false;
    for (size_t column = 0; column < columns.size(); ++column) {
        // Columns without a matching field are skipped. Several columns may share a title: for a
        // list field, each of them can add an item, so two "rewards" columns can give a row two
        // rewards.
        const auto field = std::ranges::find(fields, columns[column], [](const Field& f) { return ToLower(f.name); });
        if (field == fields.end())
            continue;
        // A row shorter than the header is read as if its missing cells were blank.
        const std::string_view cell = column < row.size() ? std::string_view(row[column]) : "";
        hasContent |= !IsBlank(cell);
        // A blank cell adds no item to a list of enums, but adds a 0 to a list of ints. Outside a
        // list the result is not needed, and a blank enum keeps the value that the element came
        // with.
        if (field->value.Kind() == ValueKind::List)
            AddIf(field->value, [&](Value item) { return SetFieldValue(item, cell); });
        else
            SetFieldValue(field->value, cell);
    }
    return hasContent;
}

std::vector<std::string> ElementTexts(const std::optional<Value>& list) {
    std::vector<std::string> texts;
    if (list)
        list->ForEach([&](Value, Value element) { texts.push_back(ToJson(element)); });
    return texts;
}

} // namespace

void ParseCSVToConfigAsset(const Sheet& rows, const ConfigAsset& asset, const OnLoadComplete& onLoadComplete,
                           const void* listToParse) {
    const Fields fields = asset.record.GetFields();
    // Without an address the first list of the asset is taken. If nothing matches, the rows are
    // dropped without an error and `onLoadComplete` is not called.
    const auto target = std::ranges::find_if(fields, [&](const Field& field) {
        return field.value.Kind() == ValueKind::List && (!listToParse || field.value.Address() == listToParse);
    });
    if (target == fields.end())
        return;
    if (rows.empty())
        throw std::invalid_argument("The sheet has no header row");

    Row columns;
    // Titles are brought to the form that FillElement compares with: "Item Id" becomes "itemid"
    // and so matches a field named itemId.
    for (const std::string& title : rows.front())
        columns.push_back(ToLower(WithoutSpaces(Vorn::StringHelper::RemoveBetweenParenthesis(title))));
    // The old and the new elements are compared inside the callback, while both are at hand.
    // `onLoadComplete` also runs in there, after all rows have been parsed and before Rebuild
    // returns.
    target->value.Rebuild([&](Value list) {
        for (const Row& row : rows | std::views::drop(1))
            AddIf(list, [&](Value element) { return FillElement(element, columns, row); });
        if (onLoadComplete)
            onLoadComplete(true);
        Log::Info("{} Change Count: {}", asset.name, CalculateChange(target->value, list));
        return true;
    });
}

bool SetFieldValue(Value field, std::string_view cell) {
    switch (field.Kind()) {
    case ValueKind::Int:
    case ValueKind::Float: Parse(field, IsBlank(cell) ? "0" : Trim(cell)); break;
    // An empty cell is false; any other text that ParseBool cannot read is true.
    case ValueKind::Bool: field.As<bool>() = !cell.empty() && ParseBool(cell).value_or(true); break;
    case ValueKind::Text: field.As<std::string>() = cell; break;
    case ValueKind::Enum:
        // There is no neutral value to fall back on, so the field is left alone and the caller
        // learns that nothing was set.
        if (IsBlank(cell))
            return false;
        // A cell may spell a name with spaces: "Very Hard" is parsed as "VeryHard".
        Parse(field, WithoutSpaces(std::string(cell)));
        break;
    // The other types cannot be read from a cell, and are left empty.
    case ValueKind::Long:
    case ValueKind::Double: Parse(field, "0"); break;
    case ValueKind::Map:
    case ValueKind::Optional: field.Clear(); break;
    default: break;
    }
    return true;
}

// Compares the lists place by place. For A, B, C against A, C it starts at 3 and takes off one for
// the equal A, which gives 2. An element inserted at the front therefore shifts the rest, and they
// count as changed too.
int CalculateChange(std::optional<Value> oldList, std::optional<Value> newList) {
    const std::vector<std::string> before = ElementTexts(oldList);
    const std::vector<std::string> after = ElementTexts(newList);
    int changes = static_cast<int>(std::max(before.size(), after.size()));
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        changes -= before[i] == after[i];
    return changes;
}

void ParseGoogleDocToConfigAsset(std::string_view docUrl, const ConfigAsset& asset,
                                 const OnLoadComplete& onLoadComplete, const void* listToParse) {
    // Everything is captured by value, as the rows may arrive after this call has returned.
    // `listToParse` is a bare address, so its list has to stay where it is until then.
    const auto import = [=](const Sheet& rows) {
        ParseCSVToConfigAsset(rows, asset, onLoadComplete, listToParse);
        SetDirty(asset);
    };
    DownLoadCsvEditor(docUrl, false, import, nullptr);
}

void ParseLocalCsvToConfigAsset(const std::filesystem::path& localPath, const ConfigAsset& asset,
                                const OnLoadComplete& onLoadComplete, const void* listToParse) {
    // Does nothing at all outside the editor, unlike the download, which logs an error there.
    if (!Device::IsEditor())
        return;
    const std::optional<std::string> text = Files::Read(localPath);
    if (!text)
        throw std::invalid_argument(fmt::format("Cannot read {}", localPath.string()));
    ParseCSVToConfigAsset(GoogleSheetToCSV::ParseCSV(*text, false), asset, onLoadComplete, listToParse);
    SetDirty(asset);
}

// Outside the editor `onComplete` is not called; the failure goes to the log and, if there is one,
// to `onError`.
void DownLoadCsvEditor(std::string_view url, bool skipFirstLine, GoogleSheetToCSV::OnComplete onComplete,
                       GoogleSheetToCSV::OnError onError) {
    if (Device::IsEditor())
        return ModuleController::GetGoogleSheetToCsv()->DownLoadCsv(url, skipFirstLine, onComplete, onError);
    const std::string message = "DownLoadCsvEditor works only inside the editor";
    Log::Error("{}", message);
    if (onError)
        onError(message);
}

void SetDirty(const ConfigAsset& asset) {
    EditorHelper::SetDirtyAndSave(asset);
}

} // namespace VornModules::GoogleSheetUtility
