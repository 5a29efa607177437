/*
 * Checks a block of memory before a driver touches it, and ends the process with a message when
 * something is wrong. Without the address sanitizer the memory check does nothing.
 */
#include "engine/base/DriverChecks.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/core.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace Engine::DriverChecks {

void RequireMemory([[maybe_unused]] const void* start, [[maybe_unused]] size_t bytes,
                   [[maybe_unused]] std::string_view call) {
#ifdef __SANITIZE_ADDRESS__
    // An empty block passes whatever its pointer, since an empty vector may hand out null.
    if (bytes == 0)
        return;
    if (!start)
        Fail(fmt::format("{} was handed {} bytes at a null pointer", call, bytes));
    if (const void* bad = __asan_region_is_poisoned(const_cast<void*>(start), bytes))
        Fail(fmt::format("{} was handed {} bytes at {}, but the memory from {} on is not allocated", call, bytes, start,
                         bad));
#endif
}

void Fail(std::string_view reason) {
    fmt::print(stderr, "A driver call went wrong: {}\n", reason);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_print_stack_trace();
#endif
    // Aborting need not write out what is still buffered.
    std::fflush(stderr);
    std::abort();
}

} // namespace Engine::DriverChecks
