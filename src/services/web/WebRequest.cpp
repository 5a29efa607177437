/*
 * Runs a web request as a routine that looks at it once a frame and ends by answering with the
 * result, a timeout or a missing host.
 */
#include "services/web/WebRequest.h"

#include "engine/base/Strings.h"
#include "engine/scene/Time.h"

namespace Vorn {
namespace {

constexpr double TIMEOUT_SECONDS = 10;

} // namespace

std::string ServiceUrl(const std::string& host, const char* path) {
    return IsBlank(host) ? std::string() : host + path;
}

// Both parameters are taken by value, since they must outlive the caller's statement while the
// routine waits.
Routine SendWebRequest(HttpRequest request, WebAnswer onAnswer) {
    if (IsBlank(request.url)) {
        onAnswer("No host is configured", {});
        co_return;
    }
    const double deadline = Time::RealNow() + TIMEOUT_SECONDS;
    request.Send();
    while (!request.IsDone() && Time::RealNow() < deadline)
        co_await Wait::NextFrame();
    // Done is checked again, so a request that ends on the deadline frame still counts.
    onAnswer(request.IsDone() ? request.Error() : "Request timeout", request.Text());
}

} // namespace Vorn
