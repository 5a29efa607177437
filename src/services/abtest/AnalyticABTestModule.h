#pragma once

#include "services/abtest/ABTestConfig.h"

#include <functional>
#include <map>

namespace Vorn {

class IDataService;

/// Gives the player a variant of each active test, once per install, and remembers it.
class IAnalyticABTestService {
public:
    using Report = std::function<void(const std::string& variantName)>;

    virtual ~IAnalyticABTestService() = default;

    /// Checks the test and, when an assignment is due, draws, stores and reports it.
    virtual void SetUpTest(const ABTestConfig& test, bool isNewInstall, const Report& report) = 0;
    virtual bool IsActive(const std::string& key) const = 0;
    virtual bool HasValue(const std::string& key) const = 0;
    /// The variant index of a test; for any other key the stored integer.
    virtual int GetValue(const std::string& key, int defaultValue) const = 0;
    virtual void SetValue(const std::string& key, int value) = 0;
    /// Null when no test has the key.
    virtual const ABTestConfig* GetConfig(const std::string& key) const = 0;
    /// A fresh weighted draw.
    virtual int GetOldUserAbTestValue(const ABTestConfig& test) const = 0;
};

class AnalyticABTestModule : public IAnalyticABTestService {
public:
    AnalyticABTestModule(IDataService& data, const ABTestList& tests);

    void SetUpTest(const ABTestConfig& test, bool isNewInstall, const Report& report) override;
    bool IsActive(const std::string& key) const override;
    bool HasValue(const std::string& key) const override;
    int GetValue(const std::string& key, int defaultValue) const override;
    void SetValue(const std::string& key, int value) override;
    const ABTestConfig* GetConfig(const std::string& key) const override;
    int GetOldUserAbTestValue(const ABTestConfig& test) const override;

    /// A position drawn in proportion to its weight; an even draw below `count` when no weight is positive.
    static int GetRandomIndexByRatioList(const std::vector<int>& weights, int count);

private:
    IDataService& m_Data;
    std::map<std::string, std::shared_ptr<ABTestConfig>> m_Configs;
};

} // namespace Vorn
