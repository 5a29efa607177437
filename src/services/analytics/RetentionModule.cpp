/*
 * Derives both day counts from two stored times, the first run and the latest update, and writes
 * the counts back to the store. Times are kept as tick strings, and one that cannot be parsed
 * reads as now.
 */
#include "services/analytics/RetentionModule.h"

#include "core/store/IDataService.h"
#include "engine/base/Strings.h"
#include "services/time/TimeServerModule.h"

#include <limits>

namespace Vorn {
namespace {

constexpr char FIRST_TIME[] = "Retention.FirstTime";
constexpr char LAST_TIME[] = "Retention.LastTime";
constexpr char COUNT_DATE[] = "Retention.CountDate";
constexpr char COUNT_DAY[] = "Retention.CountDay";

} // namespace

void RetentionModule::UpdateTimeNow() {
    const DateTime now = m_TimeServer.GetTimeNowToLocal();
    const auto stamp = [&](const char* key) { m_Data.SetString(key, std::to_string(now.Ticks())); };
    const auto read = [&](const char* key) {
        return DateTime(ParseLong(m_Data.GetString(key, {})).value_or(now.Ticks()));
    };
    if (!m_Data.HasKey(FIRST_TIME)) {
        stamp(FIRST_TIME);
        stamp(LAST_TIME);
    }

    m_CountDate = m_Data.GetInt(COUNT_DATE, 1);
    // Any change of local date adds 1, however long the gap. A first run at 23:00 and another at
    // 01:00 give 2 dates but still day 1.
    if (read(LAST_TIME).Date() != now.Date() && m_CountDate < std::numeric_limits<int>::max())
        ++m_CountDate;
    // If the clock is now a day or more before the first run, the stored day count is kept.
    const int days = (now - read(FIRST_TIME)).Days();
    m_CountDay = days >= 0 ? days + 1 : m_Data.GetInt(COUNT_DAY, 1);

    // Must follow the date comparison above, which needs the previous time.
    stamp(LAST_TIME);
    m_Data.SetInt(COUNT_DATE, m_CountDate);
    m_Data.SetInt(COUNT_DAY, m_CountDay);
}

} // namespace Vorn
