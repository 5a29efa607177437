#pragma once

#include <string>

namespace Bench {

struct LaunchCost {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

/// What it costs a program beside this one to start, show its first frame and quit; the median of several runs.
LaunchCost MeasureLaunch(const std::string& program);

} // namespace Bench
