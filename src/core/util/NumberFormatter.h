#pragma once

#include "core/Vorn.h"
#include "engine/base/Json.h"

#include <chrono>
#include <string>
#include <vector>

/// Short texts for large numbers and for durations.
namespace Vorn::NumberFormatter {

enum class TimeSuffix { d, h, m, s };

template <class T>
std::string JsonSerialize(const T& object) {
    return ToJson(object);
}

/// While set, MinifyFormat writes scientific notation.
bool& DebugNumberFormat();

/// Rounds to significant digits, halves to even. Numbers that are not positive stay as they are.
double Round(double number, int digits);
/// "1.5K", "2.5M", then B, T, and aa to cz.
std::string Minify(double number);
/// Minify of the number rounded to three significant digits.
std::string MinifyFormat(double number);
/// Whole units only: "99999", "100K", "10M", "10B" (64-bit form only), "1aa".
std::string FormatMoney(int number, bool isFullFormat = false);
std::string FormatMoney(int64_t number, bool isFullFormat = false);
/// "999", "12 345", and Minify above a million.
std::string MinifySuperCashValue(double number);
/// At most one decimal.
std::string MinifyIncomeFactor(double number);
std::string ToInvariantCultureString(double number);
/// One cent less: 5 gives "4.99".
std::string FormatPriceText(double price);

int SecondsToMinutes(int seconds);
int SecondsToHours(int seconds);
bool InRange(double value, double min, double max);

/// The two largest units: "1d 2h", "2h 5m", "5m 0s".
std::string ConvertTimeToDayHoursMinuteSeconds(std::chrono::seconds span);
/// "26:05:09".
std::string ConvertTimeToHoursMinuteSeconds(std::chrono::seconds span);
/// The units that are not zero, each followed by a blank; two at most unless getFull is set.
std::string FormatTimeString(int64_t totalSeconds, bool getFull = false);
/// The units needed to show the span, largest first, none larger than maxSuffix.
std::vector<TimeSuffix> GetNeededSuffixesOrdered(std::chrono::seconds span, int maxSuffixCount, TimeSuffix maxSuffix);

} // namespace Vorn::NumberFormatter
