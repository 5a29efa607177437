/*
 * Starts Xvfb as a child process, learns from it through a pipe which display number it took, and
 * ends it with SIGTERM on destruction.
 */
#include "bench/VirtualDisplay.h"

#include "playtest/Failure.h"

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {

VirtualDisplay::VirtualDisplay() {
    int ready[2];
    if (pipe(ready) != 0)
        throw Playtest::Failure("no pipe for the X server");
    m_Server = fork();
    if (m_Server == 0) {
        close(ready[0]);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        const std::string descriptor = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1080x1080x24", "-nolisten", "tcp",
               nullptr);
        _exit(1);
    }
    // With this end still open here, the read below would not return if the server exited without
    // writing.
    close(ready[1]);
    // The server writes its display number once it takes connections.
    char number[16] = "";
    const ssize_t length = read(ready[0], number, sizeof number - 1);
    close(ready[0]);
    if (m_Server < 0 || length <= 0)
        throw Playtest::Failure("Xvfb did not start; is it installed?");
    // Going through a number drops the line break: "12\n" becomes ":12".
    m_Name = ":" + std::to_string(std::stoi(number));
}

VirtualDisplay::~VirtualDisplay() {
    if (m_Server <= 0)
        return;
    kill(m_Server, SIGTERM);
    waitpid(m_Server, nullptr, 0);
}

} // namespace Bench
