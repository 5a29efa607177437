#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/platform/host/ScriptedPlatform.h"

#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/ptrace.h>
#include <sys/wait.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

void Store(const fs::path& folder, const std::string& text) {
    PreferenceFile file(folder);
    file.Set("text", text);
    file.Flush();
}

std::string Stored(const fs::path& folder) {
    const PreferenceFile file(folder);
    return file.Find("text") ? std::get<std::string>(*file.Find("text")) : "(none)";
}

enum class Ending { Killed, Finished, NotTraceable };

/// Runs the work in a child process and kills that as it enters or leaves a system call, at the given such stop.
Ending KillAtStop(int stop, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            raise(SIGSTOP);
            work();
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status))
        return Ending::NotTraceable;
    for (int passed = 0; passed < stop; ++passed) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status))
            return Ending::Finished;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return Ending::Killed;
}

TEST(Preferences, KeepTheirTypesOverARestartOnceSaved) {
    ScriptedPlatform platform;
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetString("text", "a \"quoted\"\nlíne");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    platform.Relaunch();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "a \"quoted\"\nlíne");
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, AFlushWithNothingChangedWritesNothing) {
    const TemporaryFolder folder;
    Store(folder.Path(), "same");
    Store(folder.Path(), "same");
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.last-good.json"));
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndTheLastGoodOneUsed) {
    const TemporaryFolder folder;
    Store(folder.Path(), "good");
    Store(folder.Path(), "lost");
    int number = 0;
    for (const char* damage : {"{\"text\": \"lo", "", "[1]", "{\"text\": {}}"}) {
        Files::Write(folder.Path() / "preferences.json", damage);
        EXPECT_EQ(Stored(folder.Path()), "good");
        EXPECT_EQ(Files::Read(folder.Path() / ("preferences.unreadable-" + std::to_string(++number) + ".json")),
                  damage);
    }
}

TEST(Preferences, AFailedWriteIsTriedAgainAtTheNextFlush) {
    const TemporaryFolder folder;
    Store(folder.Path(), "old");
    PreferenceFile file(folder.Path());
    file.Set("text", "new");
    // Gone for a moment, as on a disk that was taken out.
    const fs::path away = folder.Path().string() + "-away";
    fs::rename(folder.Path(), away);
    file.Flush();
    fs::rename(away, folder.Path());
    EXPECT_EQ(Stored(folder.Path()), "old");

    file.Flush();
    EXPECT_EQ(Stored(folder.Path()), "new");
}

TEST(Preferences, AKillAtAnyPointOfAFlushLeavesTheOldOrTheNew) {
    Log::SetFilter(LogLevel::Exception);
    for (const bool damaged : {false, true}) {
        std::set<std::string> outcomes;
        Ending ending = Ending::Killed;
        for (int stop = 0; ending == Ending::Killed; ++stop) {
            const TemporaryFolder folder;
            Files::Write(folder.Path() / "preferences.json", damaged ? "?" : R"({"text": "old"})");
            Files::Write(folder.Path() / "preferences.last-good.json", damaged ? R"({"text": "old"})" : "{}");
            ending = KillAtStop(stop, [&] { Store(folder.Path(), "new"); });
            outcomes.insert(Stored(folder.Path()));
        }
        if (ending == Ending::NotTraceable)
            GTEST_SKIP() << "This system does not let a process trace its child";
        EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
    }
    Log::SetFilter(LogLevel::Warning);
}

TEST(Preferences, ASecondCopyOnTheSameFolderIsRefused) {
    const ScriptedPlatform first;
    EXPECT_THROW(ScriptedPlatform({.dataFolder = first.dataFolder}), std::runtime_error);
}

} // namespace
} // namespace Engine
