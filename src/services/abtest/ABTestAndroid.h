#pragma once

#include "services/abtest/ABTestBase.h"

namespace Vorn {

/// The steps of the Android tests.
class ABTestAndroid : public ABTestBase {
public:
    ABTestAndroid();

    void ResultAllAbTest(Game& game) const override;
    OverrideTable GetDictOverrideResult() const override;

private:
    void AddResultSteps();
    void AddUpdateSteps();
};

} // namespace Vorn
