#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Bench {

/// What a program did over some stretch of time.
struct Activity {
    double framesPerSecond = 0;
    /// Summed over all of its threads: 1 is a whole core.
    double cores = 0;
};

/// A program beside this one, run in a window on an X display, whose presented frames are counted and whose CPU time
/// is read. It is stopped as closing the window would.
class WatchedProgram {
public:
    /// Its user data folder is under `home`. Throws Playtest::Failure when it shows no frame within a while.
    WatchedProgram(const std::filesystem::path& program, const std::string& display, const std::filesystem::path& home);
    ~WatchedProgram();
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;

    /// Left-clicks at a point of the window, in pixels from its top left corner.
    void Click(Engine::Vec2 point) const;
    /// Lets it run for that long, and tells what it did meanwhile.
    Activity Watch(double seconds) const;

private:
    long Frames() const;
    double CpuSeconds() const;

    pid_t m_Process = -1;
    std::string m_Display;
    std::filesystem::path m_CounterFile;
    const long* m_Counter = nullptr;
};

} // namespace Bench
