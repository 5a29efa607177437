#pragma once

#include "core/config/ConfigFile.h"
#include "engine/platform/Http.h"
#include "engine/scene/Routine.h"

#include <optional>

namespace VornModules {

/// Rows of cell texts, the header first.
using Sheet = std::vector<std::vector<std::string>>;

/// The way to the sheet relay, a web service that reads a spreadsheet on the caller's behalf, and to the asset sources.
namespace EditorHelper {

/// Prepared, but not yet sent.
HttpRequest GetWebRequestCsvFromAuthUrl(const std::string& sheetUrl);
Routine SendAndWait(HttpRequest& request);
/// Nothing for the JSON null; throws for anything else that is not a list of lists of texts.
std::optional<Sheet> ReadRows(std::string_view reply);
/// A text from the relay, fit to be logged even if it quotes the request.
std::string WithoutToken(std::string text);

/// In the editor, writes the asset back to its source file; in the game, nothing.
void SetDirtyAndSave(const Vorn::ConfigAsset& asset);

} // namespace EditorHelper
} // namespace VornModules
