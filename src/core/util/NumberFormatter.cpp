/*
 * Turns amounts and durations into short display texts. Large numbers are divided by a power of
 * 1000 and get a suffix, with ToInvariantCultureString writing the digits. Durations first pass
 * through Split, whose four slots have the same order as UNIT_LETTERS, UNIT_SECONDS and
 * TimeSuffix; changing one order means changing them all.
 */
#include "core/util/NumberFormatter.h"

#include "engine/scene/Global.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace Vorn::NumberFormatter {
namespace {

// Four single letters plus 3 * 26 pairs, which makes "cz" the last suffix.
constexpr int SUFFIX_COUNT = 82;
constexpr std::string_view UNIT_LETTERS = "dhms";
constexpr std::array<int64_t, 4> UNIT_SECONDS = {86400, 3600, 60, 1};

struct DebugSwitch {
    bool isOn = false;
};

/// The suffix of 1000 to the given power, from 1 on.
std::string Suffix(int power) {
    // Power 1 is K and power 4 is T. Pairs start at power 5 with "aa"; power 31 gives 26 / 26 = 1
    // and 26 % 26 = 0, so "ba".
    if (power <= 4)
        return {"KMBT"[power - 1]};
    return {static_cast<char>('a' + (power - 5) / 26), static_cast<char>('a' + (power - 5) % 26)};
}

// Sets an upper limit on decimals rather than a fixed count, since the text drops trailing zeros:
// 1.50 becomes "1.5".
std::string WithDecimals(double number, int maxDecimals) {
    const double scale = std::pow(10.0, maxDecimals);
    return ToInvariantCultureString(std::round(number * scale) / scale);
}

/// Days, hours, minutes and seconds.
std::array<int64_t, 4> Split(int64_t seconds) {
    // 93784 seconds split into 1, 2, 3 and 4. Only the days are unbounded; the other slots wrap at
    // 24, 60 and 60.
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

} // namespace

// Hands out a reference, so callers switch the mode by assigning to the result.
bool& DebugNumberFormat() {
    return Global<DebugSwitch>().isOn;
}

double Round(double number, int digits) {
    // The logarithm below needs a positive number.
    if (number <= 0)
        return number;
    // Scaling by a whole power of ten keeps exact halves exact.
    const double shift = digits - std::floor(std::log10(number)) - 1;
    // For 1234 and three digits the shift is 3 - 3 - 1 = -1, so the scale is 10 and 123.4 rounds
    // to 123, giving 1230.
    const double scale = std::pow(10.0, std::abs(shift));
    return shift >= 0 ? std::nearbyint(number * scale) / scale : std::nearbyint(number / scale) * scale;
}

std::string Minify(double number) {
    // Goes from the largest unit down, so the first one that fits is the right one. Numbers below
    // 1000, negative ones included, fall through and get no suffix.
    for (int power = SUFFIX_COUNT; power >= 1; --power)
        if (const double unit = std::pow(10.0, 3 * power); number >= unit)
            return WithDecimals(number / unit, 2) + Suffix(power);
    return ToInvariantCultureString(number);
}

std::string MinifyFormat(double number) {
    // Rounding comes before the choice of unit: 999999 becomes 1000000 and is shown as "1M".
    const double rounded = Round(number, 3);
    return DebugNumberFormat() ? fmt::format("{:.1E}", rounded) : Minify(rounded);
}

std::string FormatMoney(int number, bool isFullFormat) {
    return FormatMoney(int64_t{number}, isFullFormat);
}

std::string FormatMoney(int64_t number, bool isFullFormat) {
    // A suffix may start later than its unit: K begins at 100,000, so 99,999 is written in full,
    // and 9,999,999 is still "9999K".
    struct Step {
        int64_t from;
        int64_t unit;
        const char* suffix;
    };
    // 64 bits end before "dd".
    static constexpr Step STEPS[] = {{1'000'000'000'000'000'000, 1'000'000'000'000'000'000, "cc"},
                                     {1'000'000'000'000'000, 1'000'000'000'000'000, "bb"},
                                     {1'000'000'000'000, 1'000'000'000'000, "aa"},
                                     {10'000'000'000, 1'000'000'000, "B"},
                                     {10'000'000, 1'000'000, "M"},
                                     {100'000, 1'000, "K"}};
    for (const Step& step : STEPS)
        if (!isFullFormat && number >= step.from)
            return fmt::format("{}{}", number / step.unit, step.suffix);
    return fmt::to_string(number);
}

std::string MinifySuperCashValue(double number) {
    const double whole = std::floor(number);
    if (whole > 1e6)
        return Minify(whole);
    std::string text = fmt::format("{:.0f}", whole);
    // From 1000 on the text has at least four digits, so there is a place for the blank before the
    // last three.
    return whole < 1000 ? text : text.insert(text.size() - 3, " ");
}

std::string MinifyIncomeFactor(double number) {
    return WithDecimals(number, 1);
}

std::string ToInvariantCultureString(double number) {
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written "0.3".
    return fmt::format("{:.15g}", number);
}

std::string FormatPriceText(double price) {
    return ToInvariantCultureString(price - 0.01);
}

int SecondsToMinutes(int seconds) {
    return seconds / 60;
}

int SecondsToHours(int seconds) {
    return seconds / 3600;
}

bool InRange(double value, double min, double max) {
    return min <= value && value <= max;
}

std::string ConvertTimeToDayHoursMinuteSeconds(std::chrono::seconds span) {
    const auto units = Split(span.count());
    // Stops at minutes, so that first + 1 is still a valid slot; 45 seconds become "0m 45s".
    const int first = units[0] > 0 ? 0 : units[1] > 0 ? 1 : 2;
    return fmt::format("{}{} {}{}", units[first], UNIT_LETTERS[first], units[first + 1], UNIT_LETTERS[first + 1]);
}

std::string ConvertTimeToHoursMinuteSeconds(std::chrono::seconds span) {
    const auto units = Split(span.count());
    // Hours come from the whole span instead of the split, so days run on: 93784 seconds give
    // "26:03:04".
    return fmt::format("{:02}:{:02}:{:02}", span.count() / 3600, units[2], units[3]);
}

std::string FormatTimeString(int64_t totalSeconds, bool getFull) {
    const auto units = Split(totalSeconds);
    std::string text;
    int written = 0;
    // Only units that are written count towards the two, so 86405 seconds give "1d 5s " across the
    // empty slots.
    for (size_t unit = 0; unit < units.size() && (getFull || written < 2); ++unit) {
        if (units[unit] > 0) {
            text += fmt::format("{}{} ", units[unit], UNIT_LETTERS[unit]);
            ++written;
        }
    }
    return text.empty() ? "0s" : text;
}

std::vector<TimeSuffix> GetNeededSuffixesOrdered(std::chrono::seconds span, int maxSuffixCount, TimeSuffix maxSuffix) {
    auto units = Split(span.count());
    const auto largest = static_cast<size_t>(maxSuffix);
    // The largest permitted unit takes in everything above it: 93784 seconds capped at hours count
    // as 26 hours, not 2.
    units[largest] = span.count() / UNIT_SECONDS[largest];
    std::vector<TimeSuffix> needed;
    for (size_t unit = largest; unit < units.size() && std::ssize(needed) < maxSuffixCount; ++unit)
        if (units[unit] > 0)
            needed.push_back(static_cast<TimeSuffix>(unit));
    // A zero span has no unit above zero, but still gets seconds to show.
    if (needed.empty() && span.count() % 60 == 0)
        needed.push_back(TimeSuffix::s);
    return needed;
}

} // namespace Vorn::NumberFormatter
