/*
 * Keeps the event table and answers questions about it. UpdateData merges sheet rows into listData
 * by event name, and the lookups scan that list on each call, so they reflect the latest merge.
 * The milestone methods read their thresholds out of the event names themselves, through
 * TryGetValueEvent.
 */
#include "services/analytics/AdjustAnalyticEventConfig.h"

#include "core/util/StringHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vorn {

void AdjustAnalyticEventConfig::PlatformConfigUrl::Describe(Fields& fields) {
    FIELDS(fields, defaultEventUrl, appVersion, marketingEventUrl);
}

void AdjustAnalyticEventConfig::PlatformParam::Describe(Fields& fields) {
    FIELDS(fields, adjustEventId, isPushEventFirebase);
    OPTIONAL_FIELDS(fields, isAdjustRev, isUnique);
}

void AdjustAnalyticEventConfig::Param::Describe(Fields& fields) {
    FIELDS(fields, gameEvent, param);
}

void AdjustAnalyticEventConfig::Describe(Fields& fields) {
    FIELDS(fields, configUrl, listData);
}

// The pointer refers into listData, so it must not be kept across UpdateData, whose insertions can
// move the rows.
const AdjustAnalyticEventConfig::Param* AdjustAnalyticEventConfig::GetEventParam(const std::string& eventName) const {
    const auto row = std::ranges::find(listData, eventName, &Param::gameEvent);
    return row != listData.end() ? &*row : nullptr;
}

std::map<std::string, std::string> AdjustAnalyticEventConfig::GetDictEvent() const {
    std::map<std::string, std::string> tokens;
    for (const Param& row : listData) {
        if (!row.gameEvent.empty() && !row.param.adjustEventId.empty())
            tokens.emplace(row.gameEvent, row.param.adjustEventId);
    }
    return tokens;
}

std::vector<std::string> AdjustAnalyticEventConfig::GetListEventWhere(bool PlatformParam::*flag, bool value) const {
    std::vector<std::string> names;
    for (const Param& row : listData) {
        if (row.param.*flag == value)
            names.push_back(row.gameEvent);
    }
    return names;
}

std::vector<int> AdjustAnalyticEventConfig::GetListValueEvent(const std::string& prefix, const std::string& end,
                                                              const std::string& ignore) const {
    std::vector<int> numbers;
    for (const auto& [number, name] : GetListValueEventWithEvent(prefix, end)) {
        // An empty ignore is tested first because find would match it in any name and drop the
        // row. The match can be anywhere: "rev_inter" excludes "rev_inter_20".
        if (ignore.empty() || name.find(ignore) == std::string::npos)
            numbers.push_back(number);
    }
    return numbers;
}

std::vector<std::pair<int, std::string>>
AdjustAnalyticEventConfig::GetListValueEventWithEvent(const std::string& prefix, const std::string& end) const {
    std::vector<std::pair<int, std::string>> matches;
    for (const Param& row : listData) {
        // The test is whether a number was found, not whether it is nonzero, so 0 is kept. Results
        // follow the table's order, unsorted and with duplicates.
        if (const auto number = TryGetValueEvent(row.gameEvent, prefix, end))
            matches.emplace_back(*number, row.gameEvent);
    }
    return matches;
}

std::optional<int> AdjustAnalyticEventConfig::TryGetValueEvent(const std::string& origin, const std::string& first,
                                                               const std::string& end) {
    return ParseInt(StringHelper::GetBetweenString(origin, first, end, false));
}

std::map<RevAdType, std::vector<int>> AdjustAnalyticEventConfig::GetListMilestone() const {
    std::map<RevAdType, std::vector<int>> milestones;
    for (RevAdType type : {RevAdType::INTER, RevAdType::BANNER, RevAdType::REWARD, RevAdType::INTER_N_REWARD}) {
        // A type without matching rows still gets an entry, with an empty list.
        milestones[type] = GetListValueEvent(RevEventPrefix(type));
        Log::Warning("{}:{}", EnumName(type), fmt::format("{}", fmt::join(milestones[type], ",")));
    }
    return milestones;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const {
    std::vector<RevMilestone> milestones;
    for (const auto& [cents, name] : GetListValueEventWithEvent("rev_all_ad_", "_cent")) {
        // The cast comes before the division because whole cents would otherwise round down:
        // "rev_all_ad_5_cent" gives 0.05, where 5 / 100 in integers is 0.
        milestones.emplace_back(name, static_cast<float>(cents) / 100);
        Log::Warning("{}:{}", name, milestones.back().step);
    }
    return milestones;
}

// Columns are found by their title in the first row, so their order is free, except that the event
// name must come first. A missing title gives index -1, which GetValue turns into an empty cell.
// An empty sheet or a lone header changes nothing.
void AdjustAnalyticEventConfig::UpdateData(const Sheet& rows, bool isDefault) {
    const auto cell = [&](const SheetRow& row, const char* title) {
        const SheetRow& header = rows.front();
        const auto column = std::ranges::find(header, title);
        return GetValue(column != header.end() ? static_cast<int>(column - header.begin()) : -1, row);
    };
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::string name = GetValue(0, rows[i]);
        if (name.empty())
            continue;
        auto row = std::ranges::find(listData, name, &Param::gameEvent);
        // insert may move the rows, so its returned iterator replaces the old one.
        if (row == listData.end())
            row = listData.insert(row, {name, {}});
        // The whole param is replaced, so the last sheet merged wins. An event from the default
        // sheet loses isPushEventFirebase if a later sheet lists it without exactly "TRUE" under
        // "Firebase".
        row->param = {.adjustEventId = cell(rows[i], "Adjust"),
                      .isPushEventFirebase = isDefault || cell(rows[i], "Firebase") == "TRUE",
                      .isAdjustRev = cell(rows[i], "Adjust in app revenue") == "TRUE",
                      .isUnique = name.find("unique") != std::string::npos};
    }
}

std::string AdjustAnalyticEventConfig::GetValue(int index, const SheetRow& row) {
    // ssize is signed, so the comparison with index stays signed. A row shorter than the header
    // yields empty cells.
    return index >= 0 && index < std::ssize(row) ? std::string(Trim(row[index])) : std::string();
}

} // namespace Vorn
