#include "services/web/WebRequest.h"

#include "engine/base/Strings.h"

namespace Vorn {
namespace {

constexpr float TIMEOUT_SECONDS = 10;

} // namespace

std::string ServiceUrl(const std::string& host, const char* path) {
    return IsBlank(host) ? std::string() : host + path;
}

Routine SendWebRequest(HttpRequest request, WebAnswer onAnswer) {
    if (IsBlank(request.url)) {
        onAnswer("No host is configured", {});
        co_return;
    }
    request.timeoutSeconds = TIMEOUT_SECONDS;
    request.Send();
    while (!request.IsDone())
        co_await Wait::NextFrame();
    onAnswer(request.Error(), request.Text());
}

} // namespace Vorn
