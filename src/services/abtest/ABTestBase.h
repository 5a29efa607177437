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
    /// By name: "ResultAb20240105".
    template <class Step>
    using NamedSteps = std::map<std::string, Step>;

    /// Steps by the position of their test, which replace the named ones.
    virtual std::vector<ResultStep> GetListResultAbAction() const { return {}; }
    virtual std::vector<UpdateStep> GetListUpdateAbAction() const { return {}; }
    virtual void PresetAllAbTest(Game& game) const;
    virtual void ResultAllAbTest(Game&) const {}
    virtual OverrideTable GetDictOverrideResult() const { return {}; }
    /// A date marked false takes no players from older tests.
    virtual std::map<int, bool> GetDictConditionAbOldUser() const { return {}; }

    const NamedSteps<ResultStep>& ResultSteps() const { return m_ResultSteps; }
    const NamedSteps<UpdateStep>& UpdateSteps() const { return m_UpdateSteps; }

protected:
    void ResultAb(int date, ResultStep step);
    void UpdateAb(int date, UpdateStep step);

private:
    NamedSteps<ResultStep> m_ResultSteps;
    NamedSteps<UpdateStep> m_UpdateSteps;
};

} // namespace Vorn
