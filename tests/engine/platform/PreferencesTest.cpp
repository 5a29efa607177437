/*
 * Checks that saved preferences survive restarts, damaged files, failed writes and a kill in the
 * middle of a save. Store opens the folder, sets one entry and flushes; Stored opens it afresh and
 * returns that entry, so each call acts like a separate run of the game. A flush that changes
 * something keeps the previous preferences.json as preferences.last-good.json, so two Stores leave
 * the second text in the first file and the first text in the other. Most tests start from that
 * pair, damage one or both files and look at which text comes back and what was set aside.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/platform/host/ScriptedPlatform.h"
#include "support/OrdinaryUser.h"

#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

void Store(const fs::path& folder, const std::string& text) {
    PreferenceFile file(folder);
    file.Set("text", text);
    file.Flush();
}

/// Entries named "checked" must hold "whole", and a file without a digest an entry named "text".
std::string Stored(const fs::path& folder, Preferences::Recovery* recovery = nullptr) {
    PreferenceFile file(folder);
    // Both rules are set before the file is asked for anything, as they take part in deciding
    // which copy is used.
    file.SetEntryCheck([](std::string_view key, const Preferences::Value& value) {
        return key != "checked" || value == Preferences::Value("whole");
    });
    file.SetOlderFileMark([](std::string_view key, const Preferences::Value&) { return key == "text"; });
    if (recovery)
        *recovery = file.Recovery();
    // The marker for a missing entry differs from every text the tests store, so it cannot be
    // mistaken for a value.
    return file.Find("text") ? std::get<std::string>(*file.Find("text")) : "(none)";
}

std::string Text(const fs::path& file) {
    return Files::Read(file).value_or("(missing)");
}

enum class Ending { Killed, Finished, NotTraceable };

/// Runs the work in a child process and kills that as it enters or leaves a system call, at the given such stop.
Ending KillAtStop(int stop, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            // Stops the child before the work begins, so that the parent can take over. When
            // tracing is refused the child skips this and exits, and the parent reads the missing
            // stop as NotTraceable.
            raise(SIGSTOP);
            work();
        }
        // Ends the child without running exit handlers or the rest of the test program, which
        // belong to the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status))
        return Ending::NotTraceable;
    // Each round lets the child run to the next entry to or return from a system call. With stop 0
    // it is killed before any work; a child that ends before the wanted stop reports Finished,
    // which tells the caller that all stops have been tried.
    for (int passed = 0; passed < stop; ++passed) {
        // The last argument passes on no signal, so the SIGSTOP from the start is dropped and does
        // not stop the child again.
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status))
            return Ending::Finished;
    }
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing changes the folder while the caller
    // looks at it.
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
    // Set after the save, so the relaunch must lose it.
    Preferences::SetInt("unsaved", 1);
    platform.Relaunch();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "a \"quoted\"\nlíne");
    // An entry of another type counts as absent for the getter, which returns the fallback.
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, AFlushWithNothingChangedWritesNothing) {
    const TemporaryFolder folder;
    Store(folder.Path(), "same");
    Store(folder.Path(), "same");
    // A write would have kept the first file under this name, so its absence shows that the second
    // flush wrote nothing.
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.last-good.json"));
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndTheLastGoodOneUsed) {
    const TemporaryFolder folder;
    Store(folder.Path(), "good");
    Store(folder.Path(), "lost");
    const std::string written = Text(folder.Path() / "preferences.json");
    std::string flipped = written;
    // Turns "lost" into "most", which is still well-formed, so only the digest can tell that it is
    // damaged.
    flipped[flipped.find("lost")] = 'm';
    std::string bad = written;
    // Puts in an entry that the entry check turns down, right after the opening brace.
    bad.insert(bad.find('{') + 1, "\"checked\": \"broken\",");
    int number = 0;
    // In order: cut off, empty, not an object, a value of no known type, one changed letter, a
    // rejected entry, and a file without a digest whose "checked" entry is wrong.
    for (const std::string& damage :
         {std::string("{\"text\": \"lo"), std::string(), std::string("[1]"), std::string("{\"text\": {}}"), flipped,
          bad, std::string("{\"checked\": 1, \"text\": \"lost\"}")}) {
        Files::Write(folder.Path() / "preferences.json", damage);
        Preferences::Recovery recovery;
        EXPECT_EQ(Stored(folder.Path(), &recovery), "good") << damage;
        // The folder is shared by all rounds, so the numbers go on rising and no earlier copy is
        // overwritten. The recovery, however, lists only the copy made this time.
        const fs::path aside = folder.Path() / fmt::format("preferences.unreadable-{}.json", ++number);
        EXPECT_EQ(Text(aside), damage);
        EXPECT_EQ(recovery.setAside, std::vector{aside});
        EXPECT_FALSE(recovery.startedAfresh);
        // The next save keeps the copy written in its place as the last good one, never the damaged file.
        Store(folder.Path(), "lost");
        EXPECT_NE(Text(folder.Path() / "preferences.last-good.json").find("\"good\""), std::string::npos);
    }
}

TEST(Preferences, WhenNoCopyMatchesItsDigestOneWhoseEntriesAllReadIsUsed) {
    // As a version that knew no digest leaves the files: values changed, the digest kept as it was.
    const TemporaryFolder folder;
    Store(folder.Path(), "old");
    std::string edited = Text(folder.Path() / "preferences.json");
    // The quotes are part of the match, so exactly the five characters of the value are replaced.
    edited.replace(edited.find("\"old\""), 5, "\"new\"");
    Files::Write(folder.Path() / "preferences.json", edited);
    Files::Write(folder.Path() / "preferences.last-good.json", edited);
    Preferences::Recovery recovery;
    EXPECT_EQ(Stored(folder.Path(), &recovery), "new");
    EXPECT_FALSE(recovery.startedAfresh);
    // Both files fail their digest and are set aside, yet the values are not lost, so this does
    // not count as starting afresh.
    EXPECT_EQ(recovery.setAside.size(), 2u);

    // One whose entries do not read is never taken.
    Files::Write(folder.Path() / "preferences.json", R"({"checked": "broken", "text": "bad", "#digest": "0"})");
    // One file has a digest that does not match and the other has none, but both hold a "checked"
    // entry that is turned down, so neither may serve even as a last resort.
    Files::Write(folder.Path() / "preferences.last-good.json", R"({"checked": "broken", "text": "bad"})");
    EXPECT_EQ(Stored(folder.Path(), &recovery), "(none)");
    EXPECT_TRUE(recovery.startedAfresh);
}

TEST(Preferences, AFileWithoutADigestIsReadOnlyWhereItHoldsWhatFilesFromBeforeTheDigestHeld) {
    // Only the first has the "text" entry that marks an older file, and its null entry does no
    // harm. The other two are well-formed but lack the mark, so they count as damage and the last
    // good file is used.
    const std::pair<const char*, const char*> files[] = {
        {R"({"text": "old", "checked": "whole", "nan": null})", "old"},
        {"{}", "good"},
        {R"({"checked": "whole"})", "good"},
    };
    for (const auto& [text, outcome] : files) {
        const TemporaryFolder folder;
        Store(folder.Path(), "good");
        Store(folder.Path(), "lost");
        Files::Write(folder.Path() / "preferences.json", text);
        Preferences::Recovery recovery;
        EXPECT_EQ(Stored(folder.Path(), &recovery), outcome) << text;
        const bool isDamage = std::string_view(outcome) == "good";
        EXPECT_EQ(recovery.setAside.size(), isDamage ? 1u : 0u) << text;
        EXPECT_EQ(Text(folder.Path() / "preferences.unreadable-1.json"), isDamage ? text : "(missing)") << text;
        // The damage never takes the last good one's place.
        EXPECT_EQ(Stored(folder.Path()), outcome) << text;
    }
}

TEST(Preferences, WhenTheLastGoodFileIsDamagedTooBothAreKeptAsideAndTheValuesStartAnew) {
    const TemporaryFolder folder;
    Store(folder.Path(), "older");
    Store(folder.Path(), "newer");
    Files::Write(folder.Path() / "preferences.json", "{\"text\": \"newe");
    Files::Write(folder.Path() / "preferences.last-good.json", "{\"text\": \"olde");
    Preferences::Recovery recovery;
    EXPECT_EQ(Stored(folder.Path(), &recovery), "(none)");
    EXPECT_TRUE(recovery.startedAfresh);
    ASSERT_EQ(recovery.setAside.size(), 2u);
    // The current file comes first in the list and the last good one second.
    EXPECT_EQ(Text(recovery.setAside[0]), "{\"text\": \"newe");
    EXPECT_EQ(Text(recovery.setAside[1]), "{\"text\": \"olde");
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.last-good.json"));

    Preferences::Recovery next;
    // After the fresh start a save must work as usual, and the next run must find nothing to
    // recover.
    Store(folder.Path(), "anew");
    EXPECT_EQ(Stored(folder.Path(), &next), "anew");
    EXPECT_TRUE(next.setAside.empty());
    EXPECT_FALSE(next.startedAfresh);
}

TEST(Preferences, AFileThatIsMissingOrTooLargeOrNotAFileGivesWayToTheLastGoodOne) {
    const std::vector<std::function<void(const fs::path&)>> damages = {
        [](const fs::path& file) { fs::remove(file); },
        // Sparse: it takes no room on the disk, and far more than the memory.
        [](const fs::path& file) { fs::resize_file(file, uintmax_t(64) << 30); },
        [](const fs::path& file) { fs::resize_file(file, PreferenceFile::SIZE_CAP + 1); },
        [](const fs::path& file) { fs::remove(file), fs::create_directory(file); },
        [](const fs::path& file) { fs::remove(file), mkfifo(file.c_str(), 0644); },
        [](const fs::path& file) { fs::remove(file), fs::create_symlink("/dev/zero", file); },
    };
    for (size_t damage = 0; damage < damages.size(); ++damage) {
        const TemporaryFolder folder;
        Store(folder.Path(), "good");
        Store(folder.Path(), "lost");
        // In order: missing, far too large, one byte over the cap, a folder, a pipe, and a link to
        // a device that never ends. The last two would hang or never finish if they were simply
        // opened and read.
        damages[damage](folder.Path() / "preferences.json");
        Preferences::Recovery recovery;
        EXPECT_EQ(Stored(folder.Path(), &recovery), "good") << "damage " << damage;
        // A missing file leaves nothing to set aside; each of the others is moved out of the way
        // once.
        EXPECT_EQ(recovery.setAside.size(), damage == 0 ? 0u : 1u) << "damage " << damage;
        // A second run must find the same value, so the first recovery has to leave the folder in
        // a usable state.
        EXPECT_EQ(Stored(folder.Path()), "good") << "damage " << damage;
    }
}

TEST(Preferences, AFileThatIsNotAsItWasWrittenIsNeverKeptAsTheLastGoodOne) {
    const TemporaryFolder folder;
    Store(folder.Path(), "good");
    PreferenceFile file(folder.Path());
    file.Set("text", "newer");
    // Now "newer" is in the file and "good" is the last good one.
    file.Flush();
    // Damage that comes after the reading, as a failing disk's would.
    Files::Write(folder.Path() / "preferences.json", "{\"text\": \"ne");
    file.Set("text", "newest");
    // The file on disk is no longer what was last written. If the flush kept it as usual, the
    // damage would replace "good"; the value in memory is written all the same.
    file.Flush();
    EXPECT_EQ(Stored(folder.Path()), "newest");
    // Takes the current file away to show what the last good one holds.
    fs::remove(folder.Path() / "preferences.json");
    EXPECT_EQ(Stored(folder.Path()), "good");
}

TEST(Preferences, TheLastGoodOneIsKeptWhereTheFileCannotBeLinkedToIt) {
    const TemporaryFolder folder;
    // In the way of the link, as a folder that cannot be removed is; so it is on a disk that has no links at all.
    fs::create_directories(folder.Path() / "preferences.last-good.json.new" / "kept");
    for (const char* text : {"older", "newer", "newest"})
        Store(folder.Path(), text);
    Files::Write(folder.Path() / "preferences.json", "{\"text\": \"ne");
    // The last good file has to follow each save even without the link: after three saves it holds
    // the second text.
    EXPECT_EQ(Stored(folder.Path()), "newer");
    EXPECT_TRUE(fs::exists(folder.Path() / "preferences.last-good.json.new" / "kept"));
}

TEST(Preferences, AFailedWriteIsTriedAgainAtTheNextFlush) {
    const TemporaryFolder folder;
    Store(folder.Path(), "old");
    PreferenceFile file(folder.Path());
    file.Set("text", "new");
    // Gone for a moment, as on a disk that was taken out.
    const fs::path away = folder.Path().string() + "-away";
    fs::rename(folder.Path(), away);
    // The folder is missing, so this write fails; it must neither throw nor forget the change.
    file.Flush();
    fs::rename(away, folder.Path());
    EXPECT_EQ(Stored(folder.Path()), "old");

    // Nothing was set since the failure, so this writes only if the change is still marked as
    // unsaved.
    file.Flush();
    EXPECT_EQ(Stored(folder.Path()), "new");
}

TEST(Preferences, AKillAtAnyPointOfAFlushLeavesTheOldOrTheNew) {
    // Keeps the warnings about the damaged files of the many runs out of the output.
    Log::SetFilter(LogLevel::Exception);
    constexpr char OLD[] = R"({"text": "old"})";
    // The file and the last good one: a flush, one that sets the file aside first, and one that replaces a damaged
    // last good file.
    const std::pair<const char*, const char*> setups[] = {{OLD, "{}"}, {"?", OLD}, {OLD, "?"}};
    for (const auto& [file, lastGood] : setups) {
        std::set<std::string> outcomes;
        Ending ending = Ending::Killed;
        // Goes through the stops one by one until the child finishes by itself. That last run is a
        // complete flush and gives "new", while the kill at stop 0 gives "old".
        for (int stop = 0; ending == Ending::Killed; ++stop) {
            // New for each stop, as a killed flush may leave files behind that would change the
            // next run.
            const TemporaryFolder folder;
            Files::Write(folder.Path() / "preferences.json", file);
            Files::Write(folder.Path() / "preferences.last-good.json", lastGood);
            ending = KillAtStop(stop, [&] { Store(folder.Path(), "new"); });
            outcomes.insert(Stored(folder.Path()));
        }
        if (ending == Ending::NotTraceable)
            GTEST_SKIP() << "This system does not let a process trace its child";
        // Both values must have been seen and no other. An empty set of preferences would appear
        // as "(none)" and fail here.
        EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"})) << file << " " << lastGood;
    }
    Log::SetFilter(LogLevel::Warning);
}

/// A folder whose path is that long, made of steps that are not.
fs::path DeepFolder(const fs::path& top, size_t length) {
    std::string path = top.string();
    // Long enough steps keep the path shallow while each name stays within the usual 255
    // characters; the last is cut to fit. From 4,000 characters to 4,068 it adds a slash and 67
    // letters.
    while (path.size() < length)
        path += "/" + std::string(std::min<size_t>(200, length - path.size() - 1), 'd');
    fs::create_directories(path);
    return path;
}

TEST(Preferences, WhereNoCopyCanBeSetAsideOrNoFileFoundTheFilesStayAsTheyWere) {
    const TemporaryFolder top;
    fs::permissions(top.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Linux takes paths of up to 4,095 characters. At 4,068 the last good name, 27 more with its
    // slash, just fits, but "/preferences.unreadable-1.json" needs 30. At 4,070 even the last good
    // name ends at 4,097, while preferences.json itself still fits at 4,087.
    const std::tuple<const char*, std::function<fs::path()>, fs::perms> cases[] = {
        {"no room for the name of a copy", [&] { return DeepFolder(top.Path() / "a", 4068); }, fs::perms::owner_all},
        {"no room for the last good name", [&] { return DeepFolder(top.Path() / "b", 4070); }, fs::perms::owner_all},
        {"every name for a copy taken",
         [&] {
             for (int number = 1; number <= PreferenceFile::ASIDE_CAP; ++number)
                 Files::Write(top.Path() / "c" / fmt::format("preferences.unreadable-{}.json", number), "");
             return top.Path() / "c";
         },
         fs::perms::owner_all},
        {"a folder that cannot be searched", [&] { return top.Path() / "d"; },
         fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const auto& [name, make, mode] : cases) {
        // Made before make is called, as the third case writes its files into "c" and the last
        // expects "d" to be there.
        fs::create_directories(top.Path() / "c");
        fs::create_directories(top.Path() / "d");
        const fs::path folder = make();
        // Cut off, so it would have to be set aside before a save could take its place. As that is
        // impossible here, the flush has to leave it alone.
        Files::Write(folder / "preferences.json", "{\"text\": \"lo");
        const auto files = std::distance(fs::directory_iterator(folder), {});
        const int outcome = AsOrdinaryUser(folder, [&] {
            fs::permissions(folder, mode);
            PreferenceFile file(folder);
            file.Set("text", "new");
            file.Flush();
            // Getting this far is the result: an exception on the way would keep the 0 from coming
            // back.
            return 0;
        });
        // Gives the test itself access again; the last case cannot be searched before this.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(outcome, 0) << name;
        EXPECT_EQ(Text(folder / "preferences.json"), "{\"text\": \"lo") << name;
        // The same count as before shows that no draft or half-made copy was left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), files) << name;
    }
}

TEST(Preferences, ASecondCopyOnTheSameFolderIsRefused) {
    const ScriptedPlatform first;
    // The first platform is still alive here and holds the folder.
    EXPECT_THROW(ScriptedPlatform({.dataFolder = first.dataFolder}), std::runtime_error);
}

} // namespace
} // namespace Engine
