/*
 * Sends real requests to a server on the loopback interface and checks the form encoding and the
 * error text. Finished carries a request from sending to its end inside a platform of its own, and
 * the tests then read the result after that platform is gone.
 */
#include "engine/platform/Http.h"

#include "engine/platform/host/ScriptedPlatform.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

HttpRequest Finished(HttpRequest request) {
    const ScriptedPlatform platform;
    request.Send();
    // Waits without a limit of its own, so every request has to become done, failed and timed out
    // ones included, or the test hangs.
    while (!request.IsDone()) {
    }
    return request;
}

TEST(Http, PostsAnEncodedForm) {
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{"thanks"}; });
    const HttpRequest request =
        Finished(HttpRequest::PostForm(server.Address() + "/form", {{"a[b]", "x&y"}, {"c", ""}}));
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Text(), "thanks");
    // Brackets and the ampersand are escaped in names and values alike, and an empty value keeps
    // its equals sign.
    EXPECT_EQ(server.LastRequest().body, "a%5Bb%5D=x%26y&c=");
    EXPECT_EQ(server.LastRequest().contentType, "application/x-www-form-urlencoded");
}

TEST(Http, EveryFailureEndsWithAnError) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // The path picks the failure: 2,000 bytes against the cap of 1,000 set below, a status of
        // 404, or the flag for the request that has to time out.
        return LoopbackServer::Reply{std::string(request.path == "/huge" ? 2000 : 1, 'x'),
                                     request.path == "/missing" ? 404 : 200, request.path == "/silent"};
    });
    const std::pair<std::string, const char*> cases[] = {{server.Address() + "/missing", "404"},
                                                         {server.Address() + "/huge", "larger"},
                                                         {server.Address() + "/silent", "Timeout"},
                                                         {"file:///etc/passwd", "URL"},
                                                         {"/no/host", "URL"}};
    for (const auto& [url, error] : cases) {
        HttpRequest request = HttpRequest::Get(url);
        request.maxResponseBytes = 1000;
        // Short only where the timeout is the expected end, so that a slow machine does not fail
        // the other cases.
        request.timeoutSeconds = url.ends_with("/silent") ? 0.1f : 30;
        EXPECT_THAT(Finished(std::move(request)).Error(), testing::HasSubstr(error)) << url;
    }
}

} // namespace
} // namespace Engine
