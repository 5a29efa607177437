#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

/// The release game beside this program, in a process of its own, with no sound device, saving under `home`, or where
/// the variables say when that is empty. It has no display unless the variables give it one.
class GameProcess {
public:
    /// The variables take the place of those of this process that have the same names. The signals of `ignored` start
    /// ignored, as under nohup; every other starts as the system sets it, whatever this process does with it. What the
    /// game prints goes to `output`, and it starts in `workingFolder` unless that is empty.
    explicit GameProcess(const std::filesystem::path& home,
                         std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen"},
                         const std::vector<int>& ignored = {}, const std::filesystem::path& output = "/dev/null",
                         const std::filesystem::path& workingFolder = {});
    ~GameProcess() { Kill(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// 0 once it has ended.
    pid_t Id() const { return m_Id; }
    /// Does nothing once it has ended.
    void Send(int signal) const;
    /// Asks the game to quit, as closing its window does.
    void Terminate() const;
    /// Whether the game ends within that many seconds.
    bool Ends(double seconds);
    /// How it ended, in the form that waitpid gives, once it has.
    int ExitStatus() const { return m_Status; }
    void Kill();

private:
    pid_t m_Id = 0;
    int m_Status = -1;
};

/// Returns once the inotify watch reports one of the events for a file of that name.
void Await(int watch, std::string_view name, uint32_t events);

struct Profile {
    int storedSession;
    int gold;
};

/// Starts the game on the folder as the player's next start would, and reads the profile that it found.
Profile NextStart(const std::filesystem::path& folder);
