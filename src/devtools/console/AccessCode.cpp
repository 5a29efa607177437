/*
 * Derives the console's access code from the date.
 */
#include "devtools/console/AccessCode.h"

#include "core/random/RandomPro.h"

#include <fmt/core.h>

namespace VornModules {

std::string GetOTPPassword(const DevToolsConfig& config, DateTime universalTime) {
    constexpr int BOUND = 1'000'000;
    // The time of day is dropped first, so the seed holds all day and grows by 24 a day: ten days
    // after a midnight reference, with offset 5, it is 245.
    const auto hours = static_cast<int64_t>((universalTime.Date() - config.accessCodeReferenceDate).TotalHours());
    Vorn::RandomPro random(static_cast<int>(hours + config.accessCodeOffset));
    // Padded with zeros, so 42 becomes "000042".
    return fmt::format("{:06}", random.Range(0, BOUND));
}

} // namespace VornModules
