/*
 * Runs a program in a window and measures it from outside. A preloaded library counts presented
 * frames in a small file that both processes map, while CPU time comes from /proc. The constructor
 * returns only after the first frame, so clicks and measurements meet a program that is already
 * drawing. Clicks go through xdotool.
 */
#include "bench/WatchedProgram.h"

#include "engine/platform/Resources.h"
#include "playtest/Failure.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Bench {
namespace {

constexpr double MOST_SECONDS_TO_FIRST_FRAME = 20;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// What the command prints, without the last line break.
std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (size_t length = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, length);
        pclose(pipe);
    }
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

} // namespace

WatchedProgram::WatchedProgram(const std::filesystem::path& program, const std::string& display,
                               const std::filesystem::path& home)
    : m_Display(display), m_CounterFile(home / "frames") {
    {
        // The file must have its full size before it is mapped, since touching a page beyond the
        // end of a file raises SIGBUS. The block closes the stream, which writes the zero out.
        std::ofstream counter(m_CounterFile, std::ios::binary);
        const long zero = 0;
        counter.write(reinterpret_cast<const char*>(&zero), sizeof zero);
    }
    const int file = open(m_CounterFile.c_str(), O_RDONLY);
    // Shared, so that the child's additions show up here. The mapping stays valid after the
    // descriptor is closed.
    void* shared = mmap(nullptr, sizeof(long), PROT_READ, MAP_SHARED, file, 0);
    close(file);
    if (shared == MAP_FAILED)
        throw Playtest::Failure("cannot map the frame counter");
    m_Counter = static_cast<const long*>(shared);

    const std::filesystem::path counterLibrary = Engine::Resources::Folder().parent_path() / "libframe_counter.so";
    m_Process = fork();
    if (m_Process == 0) {
        // A driver named in the bench's own environment, such as "offscreen", would keep the game
        // off the X display.
        unsetenv("SDL_VIDEODRIVER");
        setenv("DISPLAY", display.c_str(), 1);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        setenv("LD_PRELOAD", counterLibrary.c_str(), 1);
        setenv("FRAME_COUNTER_FILE", m_CounterFile.c_str(), 1);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execl(program.c_str(), program.c_str(), nullptr);
        _exit(1);
    }
    // Polls about every 50 ms. With WNOHANG, waitpid gives 0 while the child runs, so anything
    // else means that it has ended and no frame will come.
    for (double waited = 0; Frames() == 0; waited += 0.05) {
        if (waited > MOST_SECONDS_TO_FIRST_FRAME || waitpid(m_Process, nullptr, WNOHANG) != 0)
            throw Playtest::Failure("{} showed no frame", program.string());
        Sleep(0.05);
    }
}

WatchedProgram::~WatchedProgram() {
    if (m_Process > 0) {
        kill(m_Process, SIGTERM);
        waitpid(m_Process, nullptr, 0);
    }
    munmap(const_cast<long*>(m_Counter), sizeof(long));
}

long WatchedProgram::Frames() const {
    // Another process writes this value, so it is read atomically. Relaxed order is enough, as no
    // other data depends on it.
    return __atomic_load_n(m_Counter, __ATOMIC_RELAXED);
}

/// The kernel adds up the time of all of a process's threads in its stat line.
double WatchedProgram::CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", m_Process));
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold spaces; user and system time are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // Skips the 11 fields from the state onwards, which leaves the stream at user time.
    for (int i = 0; i < 11; ++i)
        fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    // The kernel counts in clock ticks: at 100 a second, 250 user and 50 system ticks make 3
    // seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void WatchedProgram::Click(Engine::Vec2 point) const {
    // Waits until the process has a visible window, and takes the first if there are several.
    const std::string window = Output(
        fmt::format("DISPLAY={} xdotool search --sync --onlyvisible --pid {} | head -n 1", m_Display, m_Process));
    if (window.empty())
        throw Playtest::Failure("xdotool finds no window; is it installed?");
    Output(fmt::format("DISPLAY={} xdotool mousemove --window {} {:.0f} {:.0f} click 1", m_Display, window, point.x,
                       point.y));
}

// Divides by the time that really passed, since a sleep may overrun. 180 frames and 1.5 CPU
// seconds over 3 seconds give 60 frames a second and 0.5 cores.
Activity WatchedProgram::Watch(double seconds) const {
    const long frames = Frames();
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    Sleep(seconds);
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
    return {(Frames() - frames) / passed.count(), (CpuSeconds() - cpu) / passed.count()};
}

} // namespace Bench
