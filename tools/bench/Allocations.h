#pragma once

namespace Bench {

/// How often this thread has called `new`.
long AllocationCount();

} // namespace Bench
