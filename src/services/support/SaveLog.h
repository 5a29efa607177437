#pragma once

#include "core/Vorn.h"
#include "engine/base/Object.h"

#include <deque>
#include <string>

namespace Vorn {

/// Numbered as the support log writes them.
enum class LogType { Error, Assert, Warning, Log, Exception };

struct Logs {
    std::string condition; ///< the message
    std::string stackTrace;
    LogType type = LogType::Log;
    std::string dateTime;

    void Describe(Fields& fields);
};

/// The newest log messages of this run, kept for the support log.
namespace SaveLog {

inline constexpr size_t MAX_LOGS = 2000;

/// Keeps every message that passes the log's filter, for as long as the owner lives.
void Capture(const Object& owner);
void AddLog(Logs log);
/// Oldest first.
const std::deque<Logs>& GetLog();

} // namespace SaveLog
} // namespace Vorn
