#pragma once

#include "core/Vorn.h"

#include <string>

namespace Vorn {

/// An event that fires whenever the total ad revenue passes the next multiple of a step. Amounts are US dollars.
struct RevMilestone {
    float step = 0;
    float value = 0; ///< the total at which it fires next
    std::string eventName;

    RevMilestone() = default;
    RevMilestone(std::string name, float dollars);

    /// Resumes from the total at which it last fired.
    void InitRev(float lastTotal);
    /// True when the total has reached `value`, which then moves to the next multiple above the total.
    bool IsEnoughRev(float total);
    /// The revenue since it last fired.
    float RaiseRev(float total, float lastTotal) const;

    void Describe(Fields& fields);

private:
    float NextMultipleAbove(float total) const;
};

} // namespace Vorn
