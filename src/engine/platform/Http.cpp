#include "engine/platform/Http.h"

#include "engine/platform/host/Platform.h"

#include <cctype>
#include <curl/curl.h>
#include <fmt/format.h>

namespace Engine {

struct HttpRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    std::string received;
    size_t limit = 0;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static size_t Receive(char* data, size_t, size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        if (transfer.received.size() + count > transfer.limit)
            return 0;
        transfer.received.append(data, count);
        return count;
    }
};

HttpRequest::HttpRequest() = default;
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request = Get(std::move(url));
    request.method = "POST";
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

void HttpRequest::Send() {
    m_IsDone = false;
    m_Transfer = std::make_unique<Transfer>();
    m_Transfer->limit = maxResponseBytes;
    // Without a scheme curl would guess one and take the start of a bare path for a host.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Finish(CURLE_URL_MALFORMAT);
        return;
    }
    for (const auto& [name, value] : headers)
        m_Transfer->headers = curl_slist_append(m_Transfer->headers, fmt::format("{}: {}", name, value).c_str());
    CURL* easy = m_Transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_Transfer->headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, method == "GET" ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, m_Transfer.get());
    if (method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    curl_multi_add_handle(m_Transfer->multi, easy);
}

bool HttpRequest::IsDone() {
    if (!m_Transfer)
        return m_IsDone;
    int pending = 0;
    if (Platform::Exists())
        curl_multi_wait(m_Transfer->multi, nullptr, 0, Platform::Current().NetworkWaitMilliseconds(), nullptr);
    curl_multi_perform(m_Transfer->multi, &pending);
    if (const CURLMsg* message = curl_multi_info_read(m_Transfer->multi, &pending))
        Finish(message->data.result);
    return m_IsDone;
}

void HttpRequest::Finish(int result) {
    long status = 0;
    curl_easy_getinfo(m_Transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    m_Status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR)
        m_Error = fmt::format("The response is larger than {} bytes", m_Transfer->limit);
    else if (result != CURLE_OK)
        m_Error = curl_easy_strerror(static_cast<CURLcode>(result));
    else
        m_Error = status >= 400 ? fmt::format("HTTP status {}", status) : "";
    m_Text = result == CURLE_OK ? std::move(m_Transfer->received) : "";
    m_Transfer.reset();
    m_IsDone = true;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text)
        if (std::isalnum(byte) || std::string_view("-._~").find(static_cast<char>(byte)) != std::string_view::npos)
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    return encoded;
}

} // namespace Engine
