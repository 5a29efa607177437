/*
 * Passes messages at or above a filter level to the listeners, and those that also reach the echo
 * level to standard error. The two levels and the listeners are shared by the whole process.
 */
#include "engine/base/Log.h"

#include "engine/base/Signal.h"

#include <cstdio>

namespace Engine::Log {
namespace {

// The log outlives any one world: it also reports a start that fails.
LogLevel filter = LogLevel::Warning;
LogLevel echo = LogLevel::Info;
Signal<LogLevel, std::string_view> listeners;

} // namespace

LogLevel Filter() {
    return filter;
}

void SetFilter(LogLevel lowest) {
    filter = lowest;
}

void SetEcho(LogLevel lowest) {
    echo = lowest;
}

void Listen(const Object& owner, Listener listener) {
    listeners.Add(owner, std::move(listener));
}

void Write(LogLevel level, std::string_view message) {
    // Indexed by the level's number, so the order must match LogLevel.
    static constexpr const char* LABELS[] = {"info", "warning", "error", "exception"};
    if (level < filter)
        return;
    if (level >= echo)
        std::fprintf(stderr, "%s: %.*s\n", LABELS[static_cast<int>(level)], static_cast<int>(message.size()),
                     message.data());
    listeners(level, message);
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Tested here as well as in Write, to spare the formatting of messages nobody will get.
    if (level >= filter)
        Write(level, fmt::vformat(format, args));
}

} // namespace Engine::Log
