/*
 * Tracks one revenue milestone: a check against the next threshold fires and moves that threshold
 * on, while the caller keeps the total of the last firing and passes it in.
 */
#include "services/analytics/RevMilestone.h"

#include "engine/base/Log.h"
#include "engine/base/Record.h"

#include <cmath>

namespace Vorn {

RevMilestone::RevMilestone(std::string name, float dollars)
    : step(dollars), value(std::max(dollars, 0.f)), eventName(std::move(name)) {}

void RevMilestone::InitRev(float lastTotal) {
    value = NextMultipleAbove(lastTotal);
    Log::Warning("Init Rev:{}", eventName);
    Log::Warning("Init Last Rev:{}", lastTotal);
    Log::Warning("Init new milestone:{}", value);
}

bool RevMilestone::IsEnoughRev(float total) {
    if (total < value)
        return false;
    // Skipped multiples fire once together: with step 0.5 and value 0.5, a total of 1.7 fires once
    // and moves value to 2.
    value = NextMultipleAbove(total);
    Log::Info("{} new milestone: {}", eventName, value);
    return true;
}

float RevMilestone::RaiseRev(float total, float lastTotal) const {
    Log::Info("{} lastRev: {}", eventName, lastTotal);
    Log::Info("{} valueToSum: {}", eventName, total - lastTotal);
    return total - lastTotal;
}

// The result lies strictly above a total that is an exact multiple: step 0.5 turns 1.5 into 2. A
// step of 0 or less gives 0.
float RevMilestone::NextMultipleAbove(float total) const {
    return step > 0 ? step * (std::trunc(total / step) + 1) : 0;
}

void RevMilestone::Describe(Fields& fields) {
    FIELDS(fields, step, value, eventName);
}

} // namespace Vorn
