/*
 * Checks the small helpers below core/util with fixed inputs and exact results: text and number
 * formatting, version comparison, list queries, object reuse, fixed stepping, singletons and zip
 * extraction. Each test runs on the EngineTest fixture, whose platform clock and frame step stand
 * in for real time. The reuse tests compare addresses, since an equal value would not show that
 * the same object came back. The zip test builds its archives through MakeZip, so no binary test
 * data is needed.
 */
#include "core/util/CompareVersion.h"
#include "core/util/ComponentMap.h"
#include "core/util/CustomFixedStep.h"
#include "core/util/ListHelper.h"
#include "core/util/NumberFormatter.h"
#include "core/util/Singleton.h"
#include "core/util/StringFormatter.h"
#include "core/util/StringHelper.h"
#include "core/util/TemplateHelper.h"
#include "core/util/TransformHelper.h"
#include "core/util/ZipUtils.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

#include <zip.h>

namespace Vorn {
namespace {

using namespace std::chrono_literals;
using UtilityTest = EngineTest;

TEST_F(UtilityTest, Texts) {
    using namespace NumberFormatter;
    using namespace StringHelper;
    // Each pair holds the actual text and the expected one. An empty end mark in GetBetweenString
    // means up to the end of the text, and a start mark that is not found gives an empty text.
    // MinifyFormat(999999) has to round into the next suffix, giving 1M and not 1000K.
    const std::pair<std::string, std::string> cases[] = {
        {RemoveBetweenParenthesis("Gold (x2) (b)"), "Gold  (b)"},
        {RemoveBetweenParenthesis("a) ()"), "a) ()"},
        {GetBetweenString("key_12_level", "_", "_"), "12"},
        {GetBetweenString("key_12_level", "_", "_", true), "_12_"},
        {GetBetweenString("a=1;b=2", "b=", ""), "2"},
        {GetBetweenString("a=1", "b=", ""), ""},
        {StringFormatter::RichText("Hi").Bold().Red(), "<b><color=red>Hi</color></b>"},
        {Minify(999), "999"},
        {Minify(1500), "1.5K"},
        {Minify(2.5e15), "2.5aa"},
        {Minify(2e93), "2ba"},
        {MinifyFormat(1245), "1.24K"},
        {MinifyFormat(999999), "1M"},
        {FormatMoney(99999), "99999"},
        {FormatMoney(2000000000), "2000M"},
        {FormatMoney(int64_t{3'000'000'000'000'000}), "3bb"},
        {MinifySuperCashValue(12345.9), "12 345"},
        {FormatPriceText(5), "4.99"},
        {ConvertTimeToDayHoursMinuteSeconds(26h + 5min), "1d 2h"},
        {ConvertTimeToDayHoursMinuteSeconds(9s), "0m 9s"},
        {ConvertTimeToHoursMinuteSeconds(26h + 5min + 9s), "26:05:09"},
        {FormatTimeString(86400 + 61), "1d 1m "},
        {FormatTimeString(86400 + 61, true), "1d 1m 1s "},
        {FormatTimeString(0), "0s"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Counted from hours down, 48h + 3s is 48 hours, 0 minutes and 3 seconds. The zero minutes are
    // left out and do not use up one of the two places.
    EXPECT_EQ(GetNeededSuffixesOrdered(48h + 3s, 2, TimeSuffix::h), (std::vector{TimeSuffix::h, TimeSuffix::s}));
}

TEST_F(UtilityTest, VersionsCompareByNumber) {
    // As plain text "1.10" would sort before "1.9.5"; as numbers 10 is above 9.
    EXPECT_TRUE(CompareVersion::IsHigher("1.10", "1.9.5"));
    // A part that is not given ranks below an explicit zero, so these two are not equal.
    EXPECT_TRUE(CompareVersion::IsLower("1.2", "1.2.0"));
    // A version needs two to four parts, each a number that is not negative.
    for (const char* malformed : {"", "1", "1.", "1.x", "1.-2", "1.2.3.4.5"})
        EXPECT_THROW(CompareVersion::IsEqual(malformed, "1.0"), std::invalid_argument) << malformed;
}

TEST_F(UtilityTest, ListQueriesReuseTheirResult) {
    using namespace ListOps::ListHelper;
    const std::vector numbers = {3, -8, 5};
    const auto size = [](int number) { return std::abs(number); };
    // The 99 must be gone afterwards: Where replaces what the result list held instead of adding
    // to it.
    std::vector result = {99};
    EXPECT_EQ(Where(
                  numbers, [](int number) { return number > 0; }, result),
              (std::vector{3, 5}));
    // Max gives the largest selected value, 8, and not the element -8 that it came from.
    EXPECT_EQ(Max(numbers, size), 8);
    EXPECT_THROW(Last(std::vector<int>()), std::out_of_range);
    // Both 1 and -1 give the key 1, and a repeated key is refused rather than overwritten.
    EXPECT_THROW((ToDictionary<std::map<int, int>>(std::vector{1, -1}, size, size)), std::invalid_argument);
}

TEST_F(UtilityTest, AComponentMapRecycles) {
    ComponentMap<int> map;
    const int* first = &map.AddNew(4);
    EXPECT_EQ(map.GetListObjID(), std::vector{4});
    EXPECT_THROW(map.AddNew(4), std::invalid_argument);
    map.RemoveAll();
    // RemoveAll keeps the object, so the next AddNew hands out the same address under the new id
    // 2.
    EXPECT_EQ(&map.AddNew(2), first);
    EXPECT_EQ(map.GetListObjID(), std::vector{2});
}

TEST_F(UtilityTest, AFixedStepCatchesUpWithinItsBudget) {
    int steps = 0;
    // Every step costs one second of the platform's clock, which is what the time budget below is
    // measured against.
    const auto slowStep = [&](float) {
        ++steps;
        platform.Pass(1);
    };
    CustomFixedStep(slowStep, 0.25f).Update(1);
    EXPECT_EQ(std::exchange(steps, 0), 4);
    // After the first step 1 s of the 1.5 s is spent, so a second one starts; then 2 s are spent
    // and the two steps still due are not run.
    CustomFixedStep(slowStep, 0.25f, 1.5f).Update(1);
    EXPECT_EQ(steps, 2);
    EXPECT_THROW(CustomFixedStep(slowStep, 0), std::invalid_argument);
}

TEST_F(UtilityTest, AReturnedCloneIsReused) {
    const Template<Node> coin("coin", [](Node& node) -> Node& {
        TransformHelper::SetX(node, 2);
        return node;
    });
    Node& first = TemplateHelper::Clone(coin);
    EXPECT_NE(&TemplateHelper::Clone(coin), &first);
    TransformHelper::SetX(first, 9);
    TemplateHelper::Destroy(first);
    EXPECT_FALSE(first.IsActiveSelf());
    // The returned node comes back with x at 2 and not 9, so a reused clone must be put into its
    // starting state again.
    EXPECT_EQ(&TemplateHelper::CloneTransform(coin), &first);
    EXPECT_EQ(first.Position().x, 2);
}

TEST_F(UtilityTest, ASingletonIsMadeOnceAndNotRevived) {
    struct Radio : Singleton<Radio> {};
    Radio* radio = Radio::Instance();
    EXPECT_EQ(Radio::Instance(), radio);
    radio->GetNode().Destroy();
    Step();
    // Once its node is gone, Instance gives null instead of quietly making a second Radio.
    EXPECT_EQ(Radio::Instance(), nullptr);
}

// Writes the archive to a temporary folder and returns its bytes. libzip does not copy the buffers
// and reads them only in zip_close, so the contents must live until then.
std::string MakeZip(const std::vector<std::pair<const char*, std::string_view>>& files) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "test.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : files)
        zip_file_add(archive, name, zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);
    return Files::Read(path).value();
}

TEST_F(UtilityTest, AZipIsExtractedOnlyBelowItsFolder) {
    using VornModules::ZipUtils::ExtractZipFile;
    const TemporaryFolder folder;
    const auto target = folder.Path() / "out";
    const std::string absolute = folder.Path() / "escaped";
    // Three ways out of the target: a direct parent step, one hidden behind a folder, and an
    // absolute path.
    for (const char* name : {"../escaped", "a/../../escaped", absolute.c_str()}) {
        EXPECT_THROW(ExtractZipFile(MakeZip({{"fine", "x"}, {name, "x"}}), target), std::runtime_error) << name;
        // The harmless entry comes first in the archive, yet nothing may be left of it either, not
        // even the target folder.
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }
    EXPECT_THROW(ExtractZipFile("not a zip", target), std::runtime_error);

    // The 14 bytes of text do not fit into one piece of 4, so the file has to be put together from
    // several.
    ExtractZipFile(MakeZip({{"a/b.txt", "several chunks"}, {"empty", ""}}), target, 4);
    EXPECT_EQ(Files::Read(target / "a/b.txt"), "several chunks");
    EXPECT_EQ(Files::Read(target / "empty"), "");
}

} // namespace
} // namespace Vorn
