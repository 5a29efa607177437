#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads comma-separated text as a spreadsheet exports it.
namespace VornModules::GoogleSheetToCSV {

using Table = std::vector<std::vector<std::string>>;

/// One row for each line, empty lines included. No row is longer than the first line.
Table ParseCSV(std::string_view text, bool skipFirstLine);

/// Takes out all quoting: doubled quotes become apostrophes, and quoted line feeds and commas "<br>" and "<c>".
std::string CleanReturnInCsvTexts(std::string_view text);

/// Turns a piece of cleaned text back into the cell's value.
std::string DecodeSpecialCharsFromCSV(std::string_view value);

} // namespace VornModules::GoogleSheetToCSV
