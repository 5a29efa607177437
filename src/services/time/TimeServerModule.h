#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "services/ResultCallback.h"
#include "services/time/TimeCheckType.h"

namespace Vorn {

/// The trusted time: the moment that a time service last gave, or else the device's clock.
class ITimeServer {
public:
    virtual ~ITimeServer() = default;

    virtual void SetCheckType(TimeCheckType type) = 0;
    /// Requests the time in the next frame, and again whenever the last request is `delaySeconds` of real time ago.
    virtual void RequestTimeAuto(float delaySeconds, ResultCallback callback) = 0;
    /// Dropped, without an answer, while another request runs.
    virtual void RequestTimeNow(ResultCallback callback) = 0;
    virtual bool IsHaveTimeNow() const = 0;
    virtual DateTime GetTimeNowToLocal() const = 0;
    /// Universal time when it is the server's; the device's local time otherwise.
    virtual DateTime GetTimeNow() const = 0;
    virtual void SetServerURL(const std::string& url) = 0;
};

class TimeServerModule : public ITimeServer {
public:
    /// The path of the time service, whose host is a setting.
    static constexpr char REQUEST_URL[] = "/helper/get_time_utc";

    /// The address of the time service on that host.
    static std::string RequestUrl(const std::string& host);

    /// The routines run on `routiner`, which must own this module.
    explicit TimeServerModule(Component& routiner) : m_Routiner(routiner) {}

    void SetCheckType(TimeCheckType type) override { m_TimeCheckType = type; }
    void RequestTimeAuto(float delaySeconds, ResultCallback callback) override;
    void RequestTimeNow(ResultCallback callback) override;
    bool IsHaveTimeNow() const override { return m_Now.has_value(); }
    DateTime GetTimeNowToLocal() const override;
    DateTime GetTimeNow() const override;
    void SetServerURL(const std::string& url) override;

private:
    Routine Poll(float delaySeconds, ResultCallback callback);
    void TakeAnswer(const std::string& error, const std::string& body);

    Component& m_Routiner;
    std::string m_ServerURL;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
    /// Universal time; held from a good answer until the next request.
    std::optional<DateTime> m_Now;
    std::optional<double> m_LastRequestTime;
    RoutineHandle m_RequestRoutine;
};

} // namespace Vorn
