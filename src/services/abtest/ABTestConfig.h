#pragma once

#include "core/Vorn.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn {

struct ABTestDate;
struct ServicesConfig;

/// One dated A/B test: its variants and their weights.
struct ABTestConfig {
    static constexpr char RESULT_PREFIX[] = "ResultAb";
    static constexpr char UPDATE_PREFIX[] = "UpdateAb";

    std::string KeyName; ///< "AB_" and the date as yyyymmdd
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    std::vector<std::string> ListEventsAB; ///< the variants' names, each `KeyName` + "_v" + a version number
    std::vector<int> ListRandomRatio;
    int DefaultValue = 0;
    bool IsForceValue = false;
    int ForceValue = 0;
    std::string platform; ///< empty for both
    std::string customResultAction;
    std::string customUpdateAction;
    bool isSemiOverride = false;
    float percentOverride = 0;

    int Date() const;
    /// An index outside the list wraps round, since the console can store any number.
    std::string GetVariantName(int variant) const;
    int GetVersion(int variant) const;
    ABTestDate GetAbTestDate(int variant) const;
    bool IsPlatform(const std::string& platformName) const;
    std::string GetUpdateAbTestAction() const;
    std::string GetResultAbTestAction() const;
    std::string GetAbTestAction(const std::string& prefix) const;
    std::optional<std::string> GetLastAbName() const;
    /// A random draw that comes out true for `percentOverride` percent.
    bool CheckSemiOverride() const;
    /// For a test copied from the one before: even weights, and names that count on from the first one's number.
    void SetDefaultRatioAndAB();

    void Describe(Fields& fields);
};

using ABTestList = std::vector<std::shared_ptr<ABTestConfig>>;

/// A list of tests, oldest first.
struct ListAbTestConfig {
    ABTestList abTests;

    void SetFromServicesConfig(const ServicesConfig& config, const std::string& platform);
    void Describe(Fields& fields);
};

} // namespace Vorn
