/*
 * Writes log lines where a platform would open a dialog. The operation goes on one line and the
 * title and message on the next; the two questions then reply true, so the code behind them
 * carries on.
 */
#include "services/placeholders/NativeMock.h"

#include "core/Vorn.h"
#include "engine/base/Log.h"

namespace Vorn {
namespace {

void LogDialog(const char* operation, const std::string& title, const std::string& message) {
    Log::Info("{}", operation);
    Log::Info("{} : {}", title, message);
}

} // namespace

void NativeMock::Share(Line title, Line message) {
    LogDialog("Share", title, message);
}

void NativeMock::Share(Line title, Line message, const std::filesystem::path&) {
    LogDialog("Share image", title, message);
}

void NativeMock::ShowPreloader() {
    Log::Info("ShowPreloader");
}

void NativeMock::HidePreloader() {
    Log::Info("HidePreloader");
}

// The address is not logged, so the output shows the mail's text without its recipient.
void NativeMock::SendMail(Line title, Line message, Line) {
    LogDialog("SendMail", title, message);
}

void NativeMock::ShowConfirm(Line title, Line message, const ResultCallback& callback, Line, Line) {
    LogDialog("ShowConfirm", title, message);
    Reply(callback, true);
}

void NativeMock::ShowAlert(Line title, Line message, const ResultCallback& callback, Line) {
    LogDialog("ShowAlert", title, message);
    Reply(callback, true);
}

} // namespace Vorn
