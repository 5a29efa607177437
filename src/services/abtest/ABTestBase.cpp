/*
 * Registers dated steps under a prefix plus the date, so 20240105 becomes "ResultAb20240105";
 * registering the same date again replaces its earlier step.
 */
#include "services/abtest/ABTestBase.h"

#include "services/abtest/ABTestConfig.h"

namespace Vorn {

void ABTestBase::PresetAllAbTest(Game& game) const {
    game.timeDelayFullAds = 30;
}

void ABTestBase::ResultAb(int date, ResultStep step) {
    m_ResultSteps[ABTestConfig::RESULT_PREFIX + std::to_string(date)] = std::move(step);
}

void ABTestBase::UpdateAb(int date, UpdateStep step) {
    m_UpdateSteps[ABTestConfig::UPDATE_PREFIX + std::to_string(date)] = std::move(step);
}

} // namespace Vorn
