// The developer step that refills the event table from its sheets.
#include "devtools/sheets/EditorHelper.h"
#include "engine/base/Log.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"

namespace EditorHelper = VornModules::EditorHelper;

namespace Vorn {

// Both sheets are fetched before the table is touched. If either comes back empty, the routine
// ends with listData unchanged and onLoaded not invoked.
Routine AdjustAnalyticEventConfig::LoadData(Action onLoaded) {
    Sheet defaultRows;
    Sheet marketingRows;
    co_await DownloadCsvFromAuthUrl(configUrl.defaultEventUrl, defaultRows);
    co_await DownloadCsvFromAuthUrl(configUrl.marketingEventUrl, marketingRows);
    if (defaultRows.empty() || marketingRows.empty())
        co_return;
    // Cleared only once both sheets have rows, so a failed download never costs the existing
    // table.
    listData.clear();
    UpdateData(defaultRows, true);
    UpdateData(marketingRows, false);
    Invoke(onLoaded);
}

// The rows start empty in LoadData and stay so after a request error, unreadable text or an
// exception, so the caller needs only empty() to detect failure. The url is a copy because it is
// used again after the wait.
Routine AdjustAnalyticEventConfig::DownloadCsvFromAuthUrl(std::string url, Sheet& rows) {
    HttpRequest request = EditorHelper::GetWebRequestCsvFromAuthUrl(url);
    co_await EditorHelper::SendAndWait(request);
    if (request.Error().empty()) {
        Log::Info("Data downloaded:\n{}", EditorHelper::WithoutToken(request.Text()));
        try {
            rows = EditorHelper::ReadRows(request.Text()).value_or(Sheet{});
        } catch (const std::exception& failure) {
            Log::Error("{}", EditorHelper::WithoutToken(failure.what()));
        }
    }
    if (rows.empty()) {
        Log::Error("Download Error");
        Log::Error("Downloading: {}", url);
    }
}

} // namespace Vorn
