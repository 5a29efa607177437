/*
 * Derives what a test needs from its strings: the date from the end of KeyName, the version from
 * the end of a variant's name, and the default step names from a prefix plus that date. None of
 * this is stored, so changing KeyName changes the date and the default step names with it.
 */
#include "services/abtest/ABTestConfig.h"

#include "engine/base/Record.h"
#include "engine/base/Strings.h"
#include "engine/platform/Random.h"
#include "services/ServicesConfig.h"
#include "services/abtest/ABTestDate.h"

#include <algorithm>

namespace Vorn {
namespace {

std::optional<int> NumberAfterLast(char mark, std::string_view text) {
    // Without the mark, rfind gives npos and npos + 1 wraps to 0, so the whole text is parsed.
    return ParseInt(text.substr(text.rfind(mark) + 1));
}

} // namespace

int ABTestConfig::Date() const {
    return NumberAfterLast('_', KeyName).value_or(0);
}

std::string ABTestConfig::GetVariantName(int variant) const {
    const int count = static_cast<int>(ListEventsAB.size());
    // The second remainder is for negative indexes: with 3 variants, -1 gives (-1 + 3) % 3 = 2,
    // and 4 gives 1.
    return count > 0 ? ListEventsAB[(variant % count + count) % count] : KeyName;
}

int ABTestConfig::GetVersion(int variant) const {
    return NumberAfterLast('v', GetVariantName(variant)).value_or(0);
}

ABTestDate ABTestConfig::GetAbTestDate(int variant) const {
    return {this, Date(), GetVersion(variant)};
}

bool ABTestConfig::IsPlatform(const std::string& platformName) const {
    return IsBlank(platformName) || IsBlank(platform) || ToLower(platformName) == ToLower(platform);
}

std::string ABTestConfig::GetUpdateAbTestAction() const {
    return IsBlank(customUpdateAction) ? UPDATE_PREFIX + std::to_string(Date()) : customUpdateAction;
}

std::string ABTestConfig::GetResultAbTestAction() const {
    return IsBlank(customResultAction) ? RESULT_PREFIX + std::to_string(Date()) : customResultAction;
}

std::string ABTestConfig::GetAbTestAction(const std::string& prefix) const {
    return prefix == UPDATE_PREFIX ? GetUpdateAbTestAction() : GetResultAbTestAction();
}

std::optional<std::string> ABTestConfig::GetLastAbName() const {
    return ListEventsAB.empty() ? std::nullopt : std::optional(ListEventsAB.back());
}

bool ABTestConfig::CheckSemiOverride() const {
    // The first condition keeps a percentage of 0 from passing when the draw is exactly 0.
    return percentOverride > 0 && Random::Range(0.f, 100.f) <= percentOverride;
}

void ABTestConfig::SetDefaultRatioAndAB() {
    std::ranges::fill(ListRandomRatio, 1);
    // Read before the loop renames the first variant. A first name ending in "_v5" gives 6, 7 and
    // so on.
    int version = GetVersion(0);
    for (std::string& name : ListEventsAB)
        name = ABTestDate{this, Date(), ++version}.FullVersion();
}

void ABTestConfig::Describe(Fields& fields) {
    FIELDS(fields, KeyName, ListEventsAB, ListRandomRatio);
    OPTIONAL_FIELDS(fields, IsActive, IsOnlyNewInstall, IsOverride, DefaultValue, IsForceValue, ForceValue, platform,
                    customResultAction, customUpdateAction, isSemiOverride, percentOverride);
    fields.Require(Date() > 0, "KeyName", "must end in a date");
    fields.Require(!IsForceValue || (ForceValue >= 0 && ForceValue < std::ssize(ListEventsAB)), "ForceValue",
                   "must be the index of a variant");
}

void ListAbTestConfig::SetFromServicesConfig(const ServicesConfig& config, const std::string& platform) {
    // Copies the pointers and not the tests, so the erase below shortens this list alone, while
    // edits to a test reach the config too.
    abTests = config.abTestConfigs;
    std::erase_if(abTests, [&](const auto& test) { return !test->IsPlatform(platform); });
}

void ListAbTestConfig::Describe(Fields& fields) {
    FIELDS(fields, abTests);
    fields.Require(std::ranges::count(abTests, nullptr) == 0, "abTests", "must not hold null");
}

} // namespace Vorn
