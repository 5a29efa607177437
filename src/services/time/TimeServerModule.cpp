/*
 * Fetches universal time from a web service and falls back to the device clock while no answer is
 * held. RequestTimeAuto starts Poll, which calls RequestTimeNow whenever a request is due. That
 * clears the old answer and, unless the mode is AllOffline, starts a web request whose reply goes
 * through TakeAnswer before the callback hears of it.
 */
#include "services/time/TimeServerModule.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Time.h"
#include "services/web/WebRequest.h"

namespace Vorn {
namespace {

/// Nothing for a moment outside the calendar.
std::optional<DateTime> ParseUnixTime(const std::string& text) {
    const std::optional<int64_t> seconds = ParseLong(text);
    // The range is checked before the conversion, and both end points are accepted.
    if (!seconds || *seconds < DateTime().UnixSeconds() || *seconds > DateTime(9999, 12, 31, 23, 59, 59).UnixSeconds())
        return std::nullopt;
    return DateTime::FromUnixSeconds(*seconds);
}

} // namespace

std::string TimeServerModule::RequestUrl(const std::string& host) {
    return ServiceUrl(host, REQUEST_URL);
}

void TimeServerModule::RequestTimeAuto(float delaySeconds, ResultCallback callback) {
    m_Routiner.StartRoutine(Poll(delaySeconds, std::move(callback)));
}

Routine TimeServerModule::Poll(float delaySeconds, ResultCallback callback) {
    for (;;) {
        // Waiting first means that an address or check type set later in the same frame still
        // counts for the first request.
        co_await Wait::NextFrame();
        // The delay runs from the start of the last request, manual ones included: with 60
        // seconds, a request at 100 is followed at 160 or later.
        if (!m_LastRequestTime || Time::RealNow() - *m_LastRequestTime >= delaySeconds)
            RequestTimeNow(callback);
    }
}

void TimeServerModule::RequestTimeNow(ResultCallback callback) {
    if (m_RequestRoutine.IsRunning())
        return;
    // Stamped before the offline return, so Poll keeps to its delay in AllOffline mode as well.
    m_LastRequestTime = Time::RealNow();
    // From here until a good answer, the getters use the device clock.
    m_Now.reset();
    if (m_TimeCheckType == TimeCheckType::AllOffline)
        return Reply(callback, true);

    const auto onAnswer = [this, callback, start = Time::Now()](const std::string& error, const std::string& body) {
        Log::Info("time run:{}", Time::Now() - start);
        // Must run before the reply, which depends on whether a time is now held. In Mix mode the
        // reply is a success either way.
        TakeAnswer(error, body);
        Reply(callback, IsHaveTimeNow() || m_TimeCheckType != TimeCheckType::AllOnline);
    };
    m_RequestRoutine = m_Routiner.StartRoutine(SendWebRequest(HttpRequest::Get(m_ServerURL), onAnswer));
}

void TimeServerModule::TakeAnswer(const std::string& error, const std::string& body) {
    if (!error.empty())
        return Log::Info("Error get time server: {}", error);
    Log::Info("TimeServer: {}", body);
    m_Now = ParseUnixTime(body);
    if (!m_Now)
        return Log::Info("error to long");
    Log::Info("Time Server now:{}", GetTimeNow().ToString());
    Log::Info("Time Server to Local now:{}", GetTimeNowToLocal().ToString());
}

DateTime TimeServerModule::GetTimeNowToLocal() const {
    return m_Now ? Clock::ToLocal(*m_Now) : Clock::Now();
}

DateTime TimeServerModule::GetTimeNow() const {
    return m_Now ? *m_Now : Clock::Now();
}

void TimeServerModule::SetServerURL(const std::string& url) {
    m_ServerURL = url;
    Log::Info("Set server url: {}", url);
}

} // namespace Vorn
