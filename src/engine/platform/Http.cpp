/*
 * Runs HTTP requests through a libcurl opened at run time, with one curl multi handle to a
 * request. Send puts the options into a Transfer on the heap and queues it; after that the bytes
 * move only when IsDone calls multiPerform. Once curl reports a result, Finish turns it into
 * status, error and text and drops the Transfer. Where curl cannot be opened, Fail ends the
 * request without one.
 */
#include "engine/platform/Http.h"

#include "engine/platform/host/Platform.h"

#include <cctype>
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// libcurl and the libraries that it brings add milliseconds to every start, and most runs send nothing, so it is
/// opened at the first request. A process has one.
struct Curl {
    // Members are initialised in the order of their declaration, so library and isWhole must stay
    // above the function pointers: Find reads the first and updates the second.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    /// Whether every function below was found; it comes before them, which set it.
    bool isWhole = library != nullptr;
    decltype(&curl_easy_init) easyInit = Find<decltype(easyInit)>("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = Find<decltype(easySetopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = Find<decltype(easyGetinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = Find<decltype(easyStrerror)>("curl_easy_strerror");
    decltype(&curl_easy_cleanup) easyCleanup = Find<decltype(easyCleanup)>("curl_easy_cleanup");
    decltype(&curl_multi_init) multiInit = Find<decltype(multiInit)>("curl_multi_init");
    decltype(&curl_multi_add_handle) multiAdd = Find<decltype(multiAdd)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemove = Find<decltype(multiRemove)>("curl_multi_remove_handle");
    decltype(&curl_multi_wait) multiWait = Find<decltype(multiWait)>("curl_multi_wait");
    decltype(&curl_multi_perform) multiPerform = Find<decltype(multiPerform)>("curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead = Find<decltype(multiInfoRead)>("curl_multi_info_read");
    decltype(&curl_multi_cleanup) multiCleanup = Find<decltype(multiCleanup)>("curl_multi_cleanup");
    decltype(&curl_slist_append) slistAppend = Find<decltype(slistAppend)>("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll = Find<decltype(slistFreeAll)>("curl_slist_free_all");

    /// Null when the library or one of its functions is missing.
    static const Curl* Open() {
        // Built once, and a failure is remembered too, so later requests do not try again. The
        // library is never closed, which keeps the function pointers valid until the process ends.
        static const Curl curl;
        return curl.isWhole ? &curl : nullptr;
    }

private:
    template <class Function>
    Function Find(const char* name) {
        void* found = library ? dlsym(library, name) : nullptr;
        // One missing name leaves isWhole false for good, even when the names after it are found.
        isWhole = isWhole && found;
        return reinterpret_cast<Function>(found);
    }
};

} // namespace

// What curl needs while a request is under way. It lives on the heap because curl keeps its
// address for Receive, and that address must hold when the HttpRequest itself is moved.
struct HttpRequest::Transfer {
    const Curl& curl;
    CURL* easy = curl.easyInit();
    CURLM* multi = curl.multiInit();
    curl_slist* headers = nullptr;
    std::string received;
    size_t limit = 0;

    explicit Transfer(const Curl& library) : curl(library) {}

    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the header list goes last because curl uses it without copying it.
    ~Transfer() {
        curl.multiRemove(multi, easy);
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
        curl.slistFreeAll(headers);
    }

    // Taking fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR,
    // which Finish reports as too large a response. With a limit of 1000 and 900 received, a piece
    // of 100 still fits and one of 101 ends it.
    static size_t Receive(char* data, size_t, size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        if (transfer.received.size() + count > transfer.limit)
            return 0;
        transfer.received.append(data, count);
        return count;
    }
};

// These are defined here and not in the header because the unique_ptr can destroy a Transfer only
// where that type is complete.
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

// The fields a=1 and b="x y" become "a=1&b=x%20y". After the first field the body holds at least
// "=", so the separator is right even for an empty name and value.
HttpRequest HttpRequest::PostForm(std::string url, const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

void HttpRequest::Send() {
    m_IsDone = false;
    const Curl* curl = Curl::Open();
    if (!curl) {
        Fail("libcurl cannot be loaded");
        return;
    }
    m_Transfer = std::make_unique<Transfer>(*curl);
    m_Transfer->limit = maxResponseBytes;
    // Without a scheme curl would guess one and take the start of a bare path for a host.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        // The handle was never started, so the status reads as 0 and the error is curl's text for
        // a malformed URL.
        Finish(CURLE_URL_MALFORMAT);
        return;
    }
    for (const auto& [name, value] : headers)
        m_Transfer->headers = curl->slistAppend(m_Transfer->headers, fmt::format("{}: {}", name, value).c_str());
    CURL* easy = m_Transfer->easy;
    const auto set = curl->easySetopt;
    set(easy, CURLOPT_URL, url.c_str());
    set(easy, CURLOPT_HTTPHEADER, m_Transfer->headers);
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_FOLLOWLOCATION, method == "GET" ? 1L : 0L);
    set(easy, CURLOPT_MAXREDIRS, 8L);
    set(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    set(easy, CURLOPT_NOSIGNAL, 1L);
    set(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    set(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(easy, CURLOPT_WRITEDATA, m_Transfer.get());
    // The size has to be set before the body, since COPYPOSTFIELDS copies that many bytes; without
    // it the copy would end at the first zero byte. Redirects are followed for GET only, so a POST
    // answered with 302 ends with that status and no error.
    if (method == "POST") {
        set(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        set(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    curl->multiAdd(m_Transfer->multi, easy);
}

bool HttpRequest::IsDone() {
    if (!m_Transfer)
        return m_IsDone;
    const Curl& curl = m_Transfer->curl;
    int pending = 0;
    // Waits for network activity for no longer than the platform allows; without a platform it
    // does not wait at all.
    if (Platform::Exists())
        curl.multiWait(m_Transfer->multi, nullptr, 0, Platform::Current().NetworkWaitMilliseconds(), nullptr);
    curl.multiPerform(m_Transfer->multi, &pending);
    // The multi handle has a single transfer, so one message ends the request. The result is
    // passed by value because Finish destroys the handle that owns the message.
    if (const CURLMsg* message = curl.multiInfoRead(m_Transfer->multi, &pending))
        Finish(message->data.result);
    return m_IsDone;
}

void HttpRequest::Finish(int result) {
    const Curl& curl = m_Transfer->curl;
    long status = 0;
    curl.easyGetinfo(m_Transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    m_Status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR)
        m_Error = fmt::format("The response is larger than {} bytes", m_Transfer->limit);
    else if (result != CURLE_OK)
        m_Error = curl.easyStrerror(static_cast<CURLcode>(result));
    else
        m_Error = status >= 400 ? fmt::format("HTTP status {}", status) : "";
    // The text depends on curl's result and not on the status: a 404 sets the error "HTTP status
    // 404" and still keeps the body the server sent. It has to be moved out before the Transfer
    // goes.
    m_Text = result == CURLE_OK ? std::move(m_Transfer->received) : "";
    m_Transfer.reset();
    m_IsDone = true;
}

void HttpRequest::Fail(std::string error) {
    m_Status = 0;
    m_Error = std::move(error);
    m_Text.clear();
    m_IsDone = true;
}

// Works byte by byte, so a character of several UTF-8 bytes gives several escapes: "é" becomes
// "%C3%A9". The bytes are unsigned because isalnum must not be given a negative value.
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
