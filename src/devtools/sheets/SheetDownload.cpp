/*
 * Fetches the CSV export of a sheet in a coroutine and hands its rows, or a message, to a
 * callback. Both public overloads lead to the one routine, which waits for the request, has the
 * reply checked and parsed, and then calls back.
 */
#include "devtools/sheets/SheetDownload.h"

#include "devtools/sheets/SheetAddress.h"
#include "engine/base/Log.h"

namespace VornModules::GoogleSheetToCSV {
namespace {

/// Throws, with the message for the caller, when the request brought no rows.
Sheet ReadReply(const HttpRequest& request, bool skipFirstLine) {
    if (!request.Error().empty())
        throw std::runtime_error("Error downloading: " + request.Error());
    Log::Info("csvContent: ");
    Log::Info("{}", EditorHelper::WithoutToken(request.Text()));
    // The text is logged before it is parsed, so a reply that yields no rows can still be read in
    // the log.
    std::optional<Sheet> rows = EditorHelper::ReadRows(request.Text());
    if (skipFirstLine && (!rows || rows->empty()))
        throw std::runtime_error("The sheet has no first line to skip");
    if (!rows)
        throw std::runtime_error("Unknown Error, null Data");
    if (skipFirstLine)
        rows->erase(rows->begin());
    // The rows are inside the optional, so without the move they would be copied.
    return std::move(*rows);
}

} // namespace

void Module::DownLoadCsv(std::string_view url, bool skipFirstLine, OnComplete onComplete, OnError onError) {
    // An address without a document id throws here, to the caller, before a request is made;
    // neither callback runs then.
    DownLoadCsv(GetDocId(url), GetSheetId(url).value_or(""), skipFirstLine, std::move(onComplete), std::move(onError));
}

void Module::DownLoadCsv(std::string_view docId, std::string_view sheetId, bool skipFirstLine, OnComplete onComplete,
                         OnError onError) {
    StartRoutine(DownloadCsvRoutine(ParseGoogleSheetUrl(docId, sheetId), skipFirstLine, std::move(onComplete),
                                    std::move(onError)));
}

// The parameters are values because the coroutine goes on after its caller has returned, when a
// view or reference could dangle.
Routine Module::DownloadCsvRoutine(std::string exportUrl, bool skipFirstLine, OnComplete onComplete, OnError onError) {
    Log::Info("DownloadCSV: {}", exportUrl);
    HttpRequest request = EditorHelper::GetWebRequestCsvFromAuthUrl(exportUrl);
    co_await EditorHelper::SendAndWait(request);

    Sheet rows;
    try {
        rows = ReadReply(request, skipFirstLine);
    } catch (const std::exception& failure) {
        const std::string message = EditorHelper::WithoutToken(failure.what());
        Log::Error("{}", message);
        if (onError)
            onError(message);
        co_return;
    }
    // This stands outside the try block, so an exception from the listener is not reported as a
    // failed download.
    if (onComplete)
        onComplete(std::move(rows));
}

void Module::TestDownloadFromUrl(std::string_view url) {
    Log::Info("Document {}, sheet {}", GetDocId(url), GetSheetId(url).value_or("(first)"));
    const auto logCells = [](const Sheet& rows) {
        for (const auto& row : rows)
            for (const std::string& cell : row)
                Log::Info("{}", cell);
    };
    DownLoadCsv(url, false, logCells, nullptr);
}

} // namespace VornModules::GoogleSheetToCSV
