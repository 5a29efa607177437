#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The addresses of online sheets: ".../spreadsheets/d/DOCUMENT/edit#gid=SHEET".
namespace VornModules::GoogleSheetToCSV {

/// Throws std::invalid_argument when the address names no document.
std::string GetDocId(std::string_view url);
/// From the fragment, which is the sheet that the browser was showing, else from the query.
std::optional<std::string> GetSheetId(std::string_view url);

/// From after the first `start` up to the last `end`; throws std::invalid_argument when there is no such part.
std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end);
/// The query of an address. The values of a repeated key are joined by commas.
std::map<std::string, std::string> DecodeQueryParameters(std::string_view uri);

/// The address of the sheet's CSV export. Without a sheet id it is the document's first sheet.
std::string ParseGoogleSheetUrl(std::string_view url);
std::string ParseGoogleSheetUrl(std::string_view docId, std::string_view sheetId);

} // namespace VornModules::GoogleSheetToCSV
