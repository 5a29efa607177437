#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Routine.h"
#include "services/analytics/RevAdType.h"
#include "services/analytics/RevMilestone.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vorn {

/// The analytics event table: how each listed event is treated. Numbers inside the row names ("play_level_20",
/// "rev_all_ad_5_cent") are also the thresholds at which the game sends those events.
struct AdjustAnalyticEventConfig {
    static constexpr char NAME[] = "analytic_events";

    using SheetRow = std::vector<std::string>;
    using Sheet = std::vector<SheetRow>;

    struct PlatformConfigUrl {
        std::string defaultEventUrl;
        std::string appVersion;
        std::string marketingEventUrl;

        void Describe(Fields& fields);
    };

    struct PlatformParam {
        std::string adjustEventId; ///< the attribution token; without one the event is not attributed
        bool isPushEventFirebase = false;
        bool isAdjustRev = false; ///< the attribution event carries the value as revenue
        bool isUnique = false;    ///< sent once per install

        void Describe(Fields& fields);
    };

    struct Param {
        std::string gameEvent;
        PlatformParam param;

        void Describe(Fields& fields);
    };

    PlatformConfigUrl configUrl;
    std::vector<Param> listData;

    /// Null when no row has the name.
    const Param* GetEventParam(const std::string& eventName) const;
    /// Event name to attribution token.
    std::map<std::string, std::string> GetDictEvent() const;
    /// The names of the rows whose flag has that value.
    std::vector<std::string> GetListEventWhere(bool PlatformParam::*flag, bool value) const;

    /// The numbers between `prefix` and `end` (empty: the name's end) of the rows that do not contain `ignore`.
    std::vector<int> GetListValueEvent(const std::string& prefix, const std::string& end = {},
                                       const std::string& ignore = {}) const;
    std::vector<std::pair<int, std::string>> GetListValueEventWithEvent(const std::string& prefix,
                                                                        const std::string& end) const;
    static std::optional<int> TryGetValueEvent(const std::string& origin, const std::string& first,
                                               const std::string& end);

    std::vector<int> GetListPlayLevel() const { return GetListValueEvent("play_level_"); }
    std::vector<int> GetListPlayLevelFirstTime() const { return GetListValueEvent("play_level_first_time_"); }
    std::vector<int> GetListInter() const { return GetListValueEvent("inter_", "", "rev_inter"); }
    std::vector<int> GetListUseEvent(const std::string& prefix) const { return GetListValueEvent(prefix + "_"); }
    std::map<RevAdType, std::vector<int>> GetListMilestone() const;
    std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;

    /// Refills the table from its two sheets, through the sheet relay. Unless both arrive it keeps its rows, and
    /// `onLoaded` is not called.
    Routine LoadData(Action onLoaded);
    /// A failure is logged and leaves `rows` empty.
    static Routine DownloadCsvFromAuthUrl(std::string url, Sheet& rows);
    /// Adds a sheet's events, replacing the flags of known ones. The default sheet's all go to the main sink.
    void UpdateData(const Sheet& rows, bool isDefault);
    /// The trimmed cell; empty when the row has no such column.
    static std::string GetValue(int index, const SheetRow& row);

    void Describe(Fields& fields);
};

} // namespace Vorn
