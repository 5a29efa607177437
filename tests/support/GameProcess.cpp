/*
 * Runs the game as a child process and watches it from outside. The constructor prepares
 * environment, output and signals and spawns the program; Ends and Kill collect the child and set
 * m_Id to 0, which keeps later signals from reaching a stranger that was given the same id. Await
 * and NextStart help to judge the result, by waiting for a file to change and by reading the saved
 * profile back.
 */
#include "support/GameProcess.h"

#include "core/GameBehaviour.h"
#include "playtest/Driver.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using Playtest::Failure;

GameProcess::GameProcess(const fs::path& home, std::vector<std::string> variables, const std::vector<int>& ignored,
                         const fs::path& output, const fs::path& workingFolder) {
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "zoomjam").string();
    variables.push_back("SDL_AUDIODRIVER=dummy");
    if (!home.empty())
        variables.push_back("XDG_DATA_HOME=" + home.string());
    // The inherited variables go last, because a lookup takes the first entry of a name.
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    // The pointers are taken once the list has stopped growing, since growth could move the
    // strings.
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Errors join the output, so this must follow the opening of the file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // A test runner may have started this process with some signals ignored or blocked, which the game would inherit.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigfillset(&defaults);
    sigemptyset(&none);
    std::vector<struct sigaction> before(ignored.size());
    // Spawn attributes can reset a signal to its default but cannot ignore it. This process
    // therefore ignores it for a moment, the child inherits that, and the old handling is restored
    // right after the spawn.
    for (size_t i = 0; i < ignored.size(); ++i) {
        sigdelset(&defaults, ignored[i]);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(ignored[i], &ignore, &before[i]);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    const int error = posix_spawn(&m_Id, program.c_str(), &actions, &attributes, arguments, environment.data());
    for (size_t i = 0; i < ignored.size(); ++i)
        sigaction(ignored[i], &before[i], nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error instead of setting errno.
    if (error != 0)
        throw Failure("cannot start {}: {}", program, std::strerror(error));
}

void GameProcess::Send(int signal) const {
    // Once it has ended there is no one to tell: a process id of 0 would name the whole group of this one.
    if (m_Id > 0)
        kill(m_Id, signal);
}

void GameProcess::Terminate() const {
    Send(SIGTERM);
}

bool GameProcess::Ends(double seconds) {
    // Looks about every 10 ms, so 0.5 s gives 50 tries.
    for (int tries = static_cast<int>(seconds * 100); tries > 0; --tries, usleep(10'000))
        if (waitpid(m_Id, &m_Status, WNOHANG) == m_Id) {
            m_Id = 0;
            return true;
        }
    return false;
}

void GameProcess::Kill() {
    if (m_Id <= 0)
        return;
    kill(m_Id, SIGKILL);
    // Waits for the killed child, so that no zombie remains.
    waitpid(m_Id, &m_Status, 0);
    m_Id = 0;
}

void Await(int watch, std::string_view name, uint32_t events) {
    constexpr int PATIENCE_MILLISECONDS = 20'000;
    alignas(inotify_event) char buffer[4096];
    // The 20 seconds start anew with each batch of events.
    for (pollfd ready{watch, POLLIN, 0}; poll(&ready, 1, PATIENCE_MILLISECONDS) > 0;)
        for (ssize_t size = read(watch, buffer, sizeof buffer), at = 0; size > 0 && at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && name == event->name && (event->mask & events) != 0)
                return;
            // One read can bring several events, each a header followed by len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    throw Failure("{} never changed", name);
}

Profile NextStart(const fs::path& folder) {
    Playtest::Driver driver({.dataFolder = folder});
    driver.Start();
    const Vorn::PlayerSecret& player = Vorn::GameAccess::PlayerData();
    // The start itself counts a session, so the stored number is one lower.
    const Profile profile{player.session - 1, player.gold};
    driver.Quit();
    return profile;
}
