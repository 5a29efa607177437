#pragma once

#include "devtools/sheets/SheetDownload.h"

#include <filesystem>

/// Fills a list of a configuration asset from a sheet whose columns are named after the fields of the list's elements.
/// `listToParse` is the address of the list; without one it is the asset's first.
namespace VornModules::GoogleSheetUtility {

using OnLoadComplete = std::function<void(bool isLoaded)>;

/// A cell that does not parse throws, and the asset keeps its list. Rows that are blank in every known column are
/// left out.
void ParseCSVToConfigAsset(const Sheet& rows, const Vorn::ConfigAsset& asset, const OnLoadComplete& onLoadComplete = {},
                           const void* listToParse = nullptr);
/// False when the cell gives no value, as a blank one does for an enumeration.
bool SetFieldValue(Value field, std::string_view cell);
/// How many elements were added, removed or changed in place.
int CalculateChange(std::optional<Value> oldList, std::optional<Value> newList);

// These work only in the editor. The first two save the asset.

void ParseGoogleDocToConfigAsset(std::string_view docUrl, const Vorn::ConfigAsset& asset,
                                 const OnLoadComplete& onLoadComplete = {}, const void* listToParse = nullptr);
void ParseLocalCsvToConfigAsset(const std::filesystem::path& localPath, const Vorn::ConfigAsset& asset,
                                const OnLoadComplete& onLoadComplete = {}, const void* listToParse = nullptr);
void DownLoadCsvEditor(std::string_view url, bool skipFirstLine, GoogleSheetToCSV::OnComplete onComplete,
                       GoogleSheetToCSV::OnError onError);
void SetDirty(const Vorn::ConfigAsset& asset);

} // namespace VornModules::GoogleSheetUtility
