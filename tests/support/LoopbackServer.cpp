/*
 * Answers HTTP requests through httplib on a listener thread and keeps the latest one for the test
 * thread behind a mutex. The constructor returns only once the server is running, so a test can
 * use the address and send requests at once. Everything the threads share sits in the heap-held
 * State, which outlives them because the destructor joins the listener before the State goes.
 */
#include "support/LoopbackServer.h"

#include <future>
#include <httplib.h>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    std::shared_future<void> closed = closing.get_future();
    std::mutex mutex;
    Request lastRequest;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    const auto handle = [&state, answer](const httplib::Request& raw, httplib::Response& response) {
        const Request request{raw.method, raw.path, raw.get_header_value("Content-Type"), raw.body};
        {
            // The lock covers the copy alone. The answer function runs outside it, so LastRequest
            // does not block while an answer is slow or never comes.
            const std::lock_guard lock(state.mutex);
            state.lastRequest = request;
        }
        const Reply reply = answer(request);
        if (reply.neverComes)
            state.closed.wait();
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };
    state.server.Get(".*", handle).Post(".*", handle);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Handlers held by `neverComes` must be let go before the join: the listener ends only when
    // its workers have, and they would wait on `closed` for ever.
    m_State->closing.set_value();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_State->port);
}

LoopbackServer::Request LoopbackServer::LastRequest() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->lastRequest;
}
