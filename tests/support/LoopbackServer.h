#pragma once

#include <functional>
#include <memory>
#include <string>

/// A real HTTP server on a free loopback port, answering every GET and POST with one function on a thread of its own.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };
    struct Reply {
        std::string body{};
        int status = 200;
        /// The request is left unanswered until the server goes.
        bool neverComes = false;
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT"
    std::string Address() const;
    /// The latest request; empty before the first.
    Request LastRequest() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};
