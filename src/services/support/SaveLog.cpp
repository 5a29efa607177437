/*
 * Keeps the run's log messages in one global queue. Capture feeds it from the log, AddLog makes
 * room and appends, and GetLog hands out the queue itself, so a reader sees later messages too.
 */
#include "services/support/SaveLog.h"

#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Global.h"

namespace Vorn {
namespace {

struct CapturedLog {
    std::deque<Logs> listLogs;
};

// Levels without a case of their own count as plain Log.
LogType TypeOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
    case LogLevel::Exception: return LogType::Exception;
    default: return LogType::Log;
    }
}

} // namespace

void Logs::Describe(Fields& fields) {
    FIELDS(fields, condition, stackTrace, type, dateTime);
}

void SaveLog::Capture(const Object& owner) {
    Log::Listen(owner, [](LogLevel level, std::string_view message) {
        AddLog({std::string(message), {}, TypeOf(level), Clock::Now().ToString()});
    });
}

void SaveLog::AddLog(Logs log) {
    auto& logs = Global<CapturedLog>().listLogs;
    // Dropping the front before the push holds the size at 2000: message 2001 pushes out the
    // first.
    if (logs.size() == MAX_LOGS)
        logs.pop_front();
    logs.push_back(std::move(log));
}

const std::deque<Logs>& SaveLog::GetLog() {
    return Global<CapturedLog>().listLogs;
}

} // namespace Vorn
