#include "bench/Launch.h"

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "playtest/Failure.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Bench {
namespace {

/// Whether the process has its handler for SIGTERM in place, or has ended.
bool IsReadyForSignal(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("State:\tZ"))
            return true;
        if (line.starts_with("SigCgt:"))
            return std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1;
    }
    return true;
}

// Both programs look for a request to quit once a frame and finish that frame, so one that is asked as early as
// possible draws exactly one.
LaunchCost LaunchOnce(const std::filesystem::path& program, const std::filesystem::path& home) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execl(program.c_str(), program.c_str(), nullptr);
        _exit(1);
    }
    while (!IsReadyForSignal(child))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(child, SIGTERM);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (status != 0)
        throw Playtest::Failure("{} did not run", program.string());
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    return {time.count(), usage.ru_maxrss / 1024.0};
}

} // namespace

LaunchCost MeasureLaunch(const std::string& program) {
    const Engine::TemporaryFolder home;
    std::array<LaunchCost, 5> runs;
    for (LaunchCost& run : runs)
        run = LaunchOnce(Engine::Resources::Folder().parent_path() / program, home.Path());
    std::ranges::sort(runs, {}, &LaunchCost::milliseconds);
    return runs[runs.size() / 2];
}

} // namespace Bench
