#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// One HTTP or HTTPS request that never blocks: prepare it, `Send` it, then ask `IsDone` once a frame, which is what
/// moves it on. It always ends, at the latest by its time limit. Destroying it abandons it.
class HttpRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string method = "GET";
    std::string url;
    Fields headers;
    std::string body;
    float timeoutSeconds = 30;
    size_t maxResponseBytes = 8 << 20;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, const Fields& fields);

    HttpRequest();
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    void Send();
    bool IsDone();

    /// Empty unless the request ended with a network failure, a status of 400 or more, or too large a response.
    const std::string& Error() const { return m_Error; }
    int Status() const { return m_Status; }
    const std::string& Text() const { return m_Text; }

private:
    struct Transfer;

    void Finish(int result);
    void Fail(std::string error);

    std::unique_ptr<Transfer> m_Transfer;
    bool m_IsDone = false;
    int m_Status = 0;
    std::string m_Error;
    std::string m_Text;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

} // namespace Engine
