#pragma once

#include <string>
#include <sys/types.h>

namespace Bench {

/// An X server of its own that shows nothing, on a free display number, for as long as this exists. Its screen is
/// square, so that a game window placed on it has the reference size of 540 x 960.
class VirtualDisplay {
public:
    /// Throws Playtest::Failure when the server does not start.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// As DISPLAY names it: ":12".
    const std::string& Name() const { return m_Name; }

private:
    pid_t m_Server = -1;
    std::string m_Name;
};

} // namespace Bench
