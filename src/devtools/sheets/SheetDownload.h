#pragma once

#include "devtools/sheets/EditorHelper.h"
#include "engine/scene/Component.h"

#include <functional>

namespace VornModules::GoogleSheetToCSV {

using OnComplete = std::function<void(Sheet rows)>;
using OnError = std::function<void(const std::string& message)>;

/// Downloads sheets through the relay, any number at once. Each download ends in exactly one of its two callbacks,
/// either of which may be empty; nothing is tried again.
class Module : public Component {
public:
    void DownLoadCsv(std::string_view url, bool skipFirstLine, OnComplete onComplete, OnError onError);
    void DownLoadCsv(std::string_view docId, std::string_view sheetId, bool skipFirstLine, OnComplete onComplete,
                     OnError onError);

    /// Logs the sheet's two ids and every cell of it.
    void TestDownloadFromUrl(std::string_view url);

private:
    static Routine DownloadCsvRoutine(std::string exportUrl, bool skipFirstLine, OnComplete onComplete,
                                      OnError onError);
};

} // namespace VornModules::GoogleSheetToCSV
