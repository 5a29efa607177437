#pragma once

#include "services/abtest/ABTestBase.h"

namespace Vorn {

/// The steps of the iOS tests.
class ABTestIOS : public ABTestBase {
public:
    ABTestIOS();

    OverrideTable GetDictOverrideResult() const override;
};

} // namespace Vorn
