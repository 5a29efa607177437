#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns. `Days` to `Seconds` are its components; the `Total` ones measure all of it.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment of the years 1 to 9999, as ticks since the start of year 1; anything beyond is clamped to that range, so
/// a stored number cannot overflow the arithmetic. It does not know whether it is local or universal time.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(int64_t seconds);
    /// Reads "2024-03-09", with or without "T18:05:00" and a fraction. A zone suffix is allowed and ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t Ticks() const { return m_Ticks; }
    int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    /// 0 on Sunday.
    int DayOfWeek() const { return (TimeSpan{m_Ticks}.Days() + 1) % 7; }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {m_Ticks % TimeSpan::TICKS_PER_DAY}; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// "2024-03-09 18:05:00"
    std::string ToString() const;
    /// ISO 8601: "2024-03-09T18:05:00", with the fraction of a second when there is one.
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {m_Ticks - other.m_Ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

/// The form a moment has in records and JSON: ISO 8601.
std::string ToText(const DateTime& moment);
bool FromText(std::string_view text, DateTime& moment);

} // namespace Engine
