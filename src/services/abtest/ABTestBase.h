#pragma once

#include "core/GameBehaviour.h"
#include "services/abtest/ABTestDate.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vorn {

/// What the dated A/B tests of one platform do to the feature flags. A test's result step is what everyone got once
/// the test was over; its update step is what one of its variants gets while the player is on it.
class ABTestBase : public GameBehaviour {
public:
    using ResultStep = std::function<void(Game&)>;
    using UpdateStep = std::function<void(Game&, int variant)>;

    /// Steps by the position of their test, which replace the named ones.
    virtual std::vector<ResultStep> GetListResultAbAction() const { return {}; }
    virtual std::vector<UpdateStep> GetListUpdateAbAction() const { return {}; }
    virtual void PresetAllAbTest(Game& game) const;
    virtual void ResultAllAbTest(Game&) const {}
    virtual OverrideTable GetDictOverrideResult() const { return {}; }
    /// A date marked false takes no players from older tests.
    virtual std::map<int, bool> GetDictConditionAbOldUser() const { return {}; }

    /// The step of that name ("ResultAb20240105"), or an empty one.
    ResultStep FindResultStep(const std::string& name) const;
    UpdateStep FindUpdateStep(const std::string& name) const;

protected:
    void ResultAb(int date, ResultStep step);
    void UpdateAb(int date, UpdateStep step);

private:
    std::map<std::string, ResultStep> m_ResultSteps;
    std::map<std::string, UpdateStep> m_UpdateSteps;
};

} // namespace Vorn
