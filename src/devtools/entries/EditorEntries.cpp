/*
 * Gives the console two entries that refill configuration assets from tables. One takes its target
 * and source from what is typed and hands them to GoogleSheetUtility; the other starts a loading
 * routine of the event configuration and passes SaveEventTable along to write that asset back.
 */
#include "devtools/console/CheatCode.h"
#include "devtools/entries/Entries.h"
#include "devtools/sheets/GoogleSheetUtility.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

using namespace VornModules;

namespace Vorn::Entries {
namespace {

/// The first input is "asset" or "asset.list", the second a sheet's address or the path of a CSV file.
void ImportSheet(CheatCodeParam& entry) {
    const std::string& target = entry.inputParams[0].value;
    const std::string& source = entry.inputParams[1].value;
    // Without a dot, substr takes the whole text as the asset's name and the first list found is
    // used. With "asset.list", the part after the dot has to equal a field's name exactly.
    const size_t dot = target.find('.');
    const std::optional<ConfigAsset> asset = FindConfigAsset(target.substr(0, dot));
    const Fields fields = asset ? asset->record.GetFields() : Fields();
    const auto list = std::ranges::find_if(fields, [&](const Field& field) {
        return field.value.Kind() == ValueKind::List && (dot == target.npos || field.name == target.substr(dot + 1));
    });
    // An unknown asset has left `fields` empty and ends here too, so `asset` holds a value below.
    if (list == fields.end())
        throw std::invalid_argument(fmt::format("\"{}\" names no list of a configuration asset", target));

    if (source.starts_with("https://"))
        GoogleSheetUtility::ParseGoogleDocToConfigAsset(source, *asset, {}, list->value.Address());
    else
        GoogleSheetUtility::ParseLocalCsvToConfigAsset(source, *asset, {}, list->value.Address());
}

void SaveEventTable() {
    GoogleSheetUtility::SetDirty(FindConfigAsset(AdjustAnalyticEventConfig::NAME).value());
}

} // namespace

void AddEditorEntries(CheatCode& console) {
    console.AddCheatCodeButtonWithInput("Import Sheet", ImportSheet, {{"", "Into"}, {"", "From"}});
    console.AddCheatCodeButton("Download Event Table", [&console](auto&) {
        if (const auto table = GameAccess::Services().config->adjustEventConfig)
            console.StartRoutine(table->LoadData(SaveEventTable));
    });
}

} // namespace Vorn::Entries
