/*
 * Converts between calendar dates, Unix seconds, text and ticks counted from the start of year 1.
 * Construction from a number ends in the clamping tick constructor, so results stay within years 1
 * to 9999. The calendar fields are worked out from the ticks on each call by way of std::chrono,
 * whose days count from 1970.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int DAYS_BEFORE_1970 = 719'162;
constexpr int64_t UNIX_EPOCH_SECONDS = DAYS_BEFORE_1970 * int64_t{86'400};
// The days in years 1 to 9999, so this is the first second past the range.
constexpr int64_t MAX_SECONDS = 3'652'059 * int64_t{86'400};

std::chrono::year_month_day Calendar(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day Calendar(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(TimeSpan{ticks}.Days() - DAYS_BEFORE_1970));
}

/// Takes a leading ".1234567" off the text.
TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000
        // ticks. After the seventh digit the unit is 0, so further digits are consumed but add
        // nothing.
        for (int64_t unit = TimeSpan::TICKS_PER_SECOND; !text.empty() && text[0] >= '0' && text[0] <= '9';) {
            unit /= 10;
            fraction.ticks += (text[0] - '0') * unit;
            text.remove_prefix(1);
        }
    }
    return fraction;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The clamp comes before the multiplication because std::llround has no defined result for
    // values beyond its range.
    return {std::isnan(seconds)
                ? 0
                : std::llround(std::clamp<double>(seconds, -MAX_SECONDS, MAX_SECONDS) * TICKS_PER_SECOND)};
}

DateTime::DateTime(int64_t ticks)
    : m_Ticks(std::clamp<int64_t>(ticks, 0, MAX_SECONDS * TimeSpan::TICKS_PER_SECOND - 1)) {}

// An hour, minute or second beyond its usual range carries over: hour 25 is one o'clock on the
// next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = std::chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
    *this = FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Clamped before the sum, so that neither the addition nor the multiplication can overflow.
    return DateTime((std::clamp(seconds, -MAX_SECONDS, MAX_SECONDS) + UNIX_EPOCH_SECONDS) * TimeSpan::TICKS_PER_SECOND);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    // %n is not counted as a field, so a date gives 3 and a date with time 6; anything between is
    // a broken time. The second %n overwrites the first only when the time was read, making the
    // length 10 or 19 for fully padded text.
    const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%n%*1[T ]%2u:%2u:%2u%n", &year, &month, &day,
                                   &length, &hour, &minute, &second, &length);
    if ((fields != 3 && fields != 6) || year < 1 || year > 9999 || !Calendar(year, month, day).ok() || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    text.remove_prefix(length);
    const TimeSpan fraction = TakeFraction(text);
    if (!text.empty() && text != "Z" && text[0] != '+' && text[0] != '-')
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + fraction;
}

int64_t DateTime::UnixSeconds() const {
    return m_Ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_SECONDS;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(m_Ticks).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(m_Ticks).day());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::string DateTime::ToIso() const {
    std::string text = ToString();
    text[text.find(' ')] = 'T';
    if (const int64_t fraction = m_Ticks % TimeSpan::TICKS_PER_SECOND) {
        text += fmt::format(".{:07}", fraction);
        // The fraction is not zero, so trimming stops at one of its digits: 2,500,000 ticks become
        // ".2500000" and then ".25".
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

std::string ToText(const DateTime& moment) {
    return moment.ToIso();
}

bool FromText(std::string_view text, DateTime& moment) {
    const auto parsed = DateTime::Parse(text);
    // Text that does not parse leaves the caller's value as it was.
    moment = parsed.value_or(moment);
    return parsed.has_value();
}

} // namespace Engine
