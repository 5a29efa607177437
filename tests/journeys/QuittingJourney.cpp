// However the game is told from outside to end, it saves first.
#include "engine/platform/Files.h"
#include "playtest/Failure.h"
#include "support/GameProcess.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
// Last, for the macros that it defines.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using Playtest::Failure;

/// The game on a data folder of its own, once it has saved for the first time, as it does when its first frames have
/// run. The session that it counted as it started is saved only as it quits.
class RunningGame {
public:
    explicit RunningGame(std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen"},
                         const std::vector<int>& ignored = {}) {
        const fs::path folder = Folder();
        fs::create_directories(folder);
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO);
        m_Game.emplace(m_Home.Path(), std::move(variables), ignored);
        Await(watch, "preferences.json", IN_MOVED_TO);
        close(watch);
    }

    GameProcess& Process() { return *m_Game; }
    fs::path Folder() const { return m_Home.Path() / "Zoomjam"; }

    /// Waits for the game to end, and checks that it did so as it should and after saving.
    void ExpectEndWithASave(int exitCode) {
        ASSERT_TRUE(m_Game->Ends(20));
        const int status = m_Game->ExitStatus();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == exitCode)
            << (WIFSIGNALED(status) ? fmt::format("ended by {}", strsignal(WTERMSIG(status)))
                                    : fmt::format("ended with {}", WEXITSTATUS(status)));
        EXPECT_EQ(NextStart(Folder()).storedSession, 1);
    }

private:
    Engine::TemporaryFolder m_Home;
    std::optional<GameProcess> m_Game;
};

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, EndsTheGameAfterASave) {
    RunningGame game;
    game.Process().Send(GetParam());
    game.ExpectEndWithASave(EXIT_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         testing::Values(SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGPWR,
                                         SIGRTMIN, SIGRTMAX),
                         [](const auto& info) {
                             const char* name = sigabbrev_np(info.param);
                             return name ? fmt::format("SIG{}", name)
                                         : fmt::format("SIGRTMIN_{}", info.param - SIGRTMIN);
                         });

TEST(QuietSignals, AFailedWriteOrASignalThatTheGameWasStartedIgnoringLeavesItPlaying) {
    RunningGame game({"SDL_VIDEODRIVER=offscreen"}, {SIGHUP});
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGHUP})
        game.Process().Send(signal);
    EXPECT_FALSE(game.Process().Ends(1));
    game.Process().Terminate();
    game.ExpectEndWithASave(EXIT_SUCCESS);
}

/// An X server of its own, on the first free display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Only Xvfb gets the end that it writes to.
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || fcntl(ends[1], F_SETFD, 0) != 0)
            throw Failure("no pipe: {}", std::strerror(errno));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string written = std::to_string(ends[1]);
        const char* arguments[] = {"Xvfb",       "-displayfd", written.c_str(), "-screen", "0",
                                   "540x960x24", "-nolisten",  "tcp",           nullptr};
        const int error = posix_spawnp(&m_Id, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) {
            close(ends[0]);
            throw Failure("cannot start Xvfb, which tools/install-packages.sh installs: {}", std::strerror(error));
        }
        // Xvfb writes the number of its display once it takes connections, and then a line break, which it must be able
        // to write too.
        std::string number;
        char next = 0;
        for (pollfd ready{ends[0], POLLIN, 0};
             next != '\n' && poll(&ready, 1, 20'000) > 0 && read(ends[0], &next, 1) == 1;)
            number += next;
        close(ends[0]);
        if (next == '\n')
            m_Name = ":" + number.substr(0, number.size() - 1);
        if (m_Name.empty())
            throw Failure("Xvfb did not start");
    }

    ~VirtualDisplay() { Stop(); }

    const std::string& Name() const { return m_Name; }

    void Stop() {
        if (m_Id <= 0)
            return;
        kill(m_Id, SIGTERM);
        waitpid(m_Id, nullptr, 0);
        m_Id = 0;
    }

private:
    pid_t m_Id = 0;
    std::string m_Name;
};

/// The top-level window that the process made, or 0.
Window WindowOf(Display* display, pid_t process) {
    const Atom pid = XInternAtom(display, "_NET_WM_PID", True);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (pid == None || !XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, children[i], pid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &value) == Success &&
            value && items == 1 && *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(process))
            found = children[i];
        if (value)
            XFree(value);
    }
    if (children)
        XFree(children);
    return found;
}

enum class Loss { ServerEnds, ConnectionCut, WindowDestroyed };

class DisplayLoss : public testing::TestWithParam<Loss> {};

TEST_P(DisplayLoss, EndsTheGameAfterASave) {
    VirtualDisplay screen;
    RunningGame game({"SDL_VIDEODRIVER=x11", "DISPLAY=" + screen.Name()});
    if (GetParam() == Loss::ServerEnds) {
        screen.Stop();
    } else {
        // As xkill and a window manager's "destroy" do.
        Display* display = XOpenDisplay(screen.Name().c_str());
        ASSERT_NE(display, nullptr);
        const Window window = WindowOf(display, game.Process().Id());
        ASSERT_NE(window, 0u);
        if (GetParam() == Loss::ConnectionCut)
            XKillClient(display, window);
        else
            XDestroyWindow(display, window);
        XSync(display, False);
        XCloseDisplay(display);
    }
    game.ExpectEndWithASave(EXIT_FAILURE);
}

std::string NameOf(const testing::TestParamInfo<Loss>& loss) {
    constexpr const char* NAMES[] = {"ServerEnds", "ConnectionCut", "WindowDestroyed"};
    return NAMES[static_cast<int>(loss.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, DisplayLoss,
                         testing::Values(Loss::ServerEnds, Loss::ConnectionCut, Loss::WindowDestroyed), NameOf);

} // namespace
