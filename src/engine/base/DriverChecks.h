#pragma once

#include <cstddef>
#include <string_view>

/// The graphics and sound drivers are not instrumented, so what they read or write on the program's behalf, out of
/// bounds or after a free, would go unseen by the address sanitizer. A build with it therefore checks each size that
/// is handed to a driver against the memory that it describes, and each error that a driver reports ends the process
/// with the call and the stack that led to it. In any other build these cost nothing and check nothing.
namespace Engine::DriverChecks {

#ifdef __SANITIZE_ADDRESS__
constexpr bool ARE_ON = true;
#else
constexpr bool ARE_ON = false;
#endif

/// Ends the process unless every byte from `start` on, for `bytes` bytes, lies in memory that is allocated and not
/// yet freed. `call` names the driver's function that is about to read or write it.
void RequireMemory(const void* start, size_t bytes, std::string_view call);

/// Prints the reason and the stack, then aborts.
[[noreturn]] void Fail(std::string_view reason);

} // namespace Engine::DriverChecks
