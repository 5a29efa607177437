#pragma once

#include "engine/base/Object.h"

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The program's log. A message that passes the filter goes to standard error and to every listener.
namespace Log {

using Listener = std::function<void(LogLevel level, std::string_view message)>;

/// The lowest level that passes; `Warning` at first.
LogLevel Filter();
void SetFilter(LogLevel lowest);
/// Keeps the messages below that level off standard error; the listeners still hear them.
void SetEcho(LogLevel lowest);

/// The listener hears messages for as long as its owner lives.
void Listen(const Object& owner, Listener listener);

void Write(LogLevel level, std::string_view message);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace Log

/// How the engine calls into the game: an exception that leaves the callback is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Write(LogLevel::Exception, exception.what());
    }
}

} // namespace Engine
