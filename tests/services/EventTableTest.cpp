/*
 * Checks the event table and the revenue milestones as plain objects, without starting the game.
 * Row names in the table supply the thresholds, and sheets of cells merge into its rows. The
 * milestone tests feed ad revenue into a ServiceData and collect what it fires through the
 * callback given to Init.
 */
#include "engine/base/Json.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"

#include <gmock/gmock.h>

using namespace Vorn;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

namespace {

TEST(EventTable, RowNamesBecomeThresholds) {
    AdjustAnalyticEventConfig table;
    // The number at the end is the threshold and the text before it must match a whole family, so
    // "rev_inter_5" is not in the inter list. "many" is no number and 99999999999 does not fit an
    // int, so both rows are dropped.
    for (const char* name :
         {"inter_3", "rev_inter_5", "rev_inter_n_reward_7", "play_level_20", "play_level_first_time_2", "use_replay_4",
          "rev_all_ad_25_cent", "rev_all_ad_many_cent", "inter_99999999999"})
        table.listData.push_back({name, {}});
    EXPECT_THAT(table.GetListInter(), ElementsAre(3));
    EXPECT_THAT(table.GetListPlayLevel(), ElementsAre(20));
    EXPECT_THAT(table.GetListPlayLevelFirstTime(), ElementsAre(2));
    EXPECT_THAT(table.GetListUseEvent("use_replay"), ElementsAre(4));
    // Kinds without a row still get an entry with an empty list.
    EXPECT_THAT(table.GetListMilestone(),
                ElementsAre(Pair(RevAdType::BANNER, IsEmpty()), Pair(RevAdType::INTER, ElementsAre(5)),
                            Pair(RevAdType::REWARD, IsEmpty()), Pair(RevAdType::INTER_N_REWARD, ElementsAre(7))));
    EXPECT_THAT(table.GetListRevAllAdCentMilestone(), ElementsAre(testing::Field(&RevMilestone::step, 0.25f)));
}

TEST(EventTable, TheMarketingSheetHasTheLastWord) {
    using Table = AdjustAnalyticEventConfig;
    Table table;
    // The header and blank rows add nothing, and names are trimmed.
    table.UpdateData({{"Event"}, {" win "}, {"lose"}, {""}, {}}, true);
    // "lose" is updated in place, not added twice. Its empty cell switches Firebase off, and the
    // missing fourth cell counts as false. No column says unique; that follows from the name
    // "buy_unique".
    table.UpdateData({{"Event", "Firebase", "Adjust", "Adjust in app revenue"},
                      {"lose", "", " t1 "},
                      {"buy_unique", "TRUE", "t2", "TRUE"}},
                     false);
    EXPECT_THAT(table.GetDictEvent(), ElementsAre(Pair("buy_unique", "t2"), Pair("lose", "t1")));
    EXPECT_THAT(table.GetListEventWhere(&Table::PlatformParam::isPushEventFirebase, false), ElementsAre("lose"));
    EXPECT_THAT(table.GetListEventWhere(&Table::PlatformParam::isAdjustRev, true), ElementsAre("buy_unique"));
    EXPECT_THAT(table.GetListEventWhere(&Table::PlatformParam::isUnique, false), ElementsAre("win", "lose"));
}

TEST(RevenueMilestones, EachFiresWithTheRevenueSinceItLastDidAcrossStarts) {
    std::vector<std::pair<std::string, float>> fired;
    const auto note = [&](const std::string& name, float value, auto) { fired.emplace_back(name, value); };
    const auto cents = [](const char* step, float value) {
        return Pair(std::string("rev_all_ad_") + step + "_cent", FloatNear(value, 1e-6f));
    };
    ServiceData first;
    first.Init(nullptr, note);
    // 0.004 stays below one cent; 0.008 more makes 0.012, which fires and starts again from zero,
    // so 0.013 then fires alone.
    for (const float revenue : {0.004f, 0.008f, 0.013f})
        first.OnAdRevenue(AdsEnum::BANNER_BOTTOM, revenue);
    EXPECT_THAT(fired, ElementsAre(cents("1", 0.012f), cents("1", 0.013f)));

    fired.clear();
    // The round trip through JSON stands for a restart and must keep the partial sums.
    ServiceData second = FromJson<ServiceData>(ToJson(first)).value();
    second.Init(nullptr, note);
    second.OnAdRevenue(AdsEnum::REWARD, 0.004f);
    second.OnAdRevenue(AdsEnum::REWARD, 0.4f);
    // The 1 cent step has 0.004 + 0.4 since it last fired. The 5 and 10 cent steps had not fired
    // yet, so they add the 0.025 of the first run: 0.429.
    EXPECT_THAT(fired, ElementsAre(cents("1", 0.404f), cents("5", 0.429f), cents("10", 0.429f)));
    // The banner revenue of the first run is left out of this sum.
    EXPECT_FLOAT_EQ(second.revInterNReward, 0.404f);
}

TEST(RevenueMilestones, CountsGroupByPowersOfTen) {
    // The group is the largest power of ten not above the count, but at least 10. INT_MAX stops at
    // a billion, as the next power would overflow an int.
    for (const auto& [count, group] :
         {std::pair{5, 10}, {99, 10}, {100, 100}, {12345, 10000}, {INT_MAX, 1'000'000'000}})
        EXPECT_EQ(ServicesController::GetMilestone(count), group);
}

} // namespace
