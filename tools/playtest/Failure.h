#pragma once

#include <fmt/core.h>
#include <stdexcept>

namespace Playtest {

/// A step of a playtest could not be done, or the game went wrong during it.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace Playtest
