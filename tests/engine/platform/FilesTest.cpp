/*
 * Checks reading, writing and replacing files where something else stands at the path, and the
 * lock that keeps a second copy of the game off a folder. Obstructed puts a pipe, link, folder or
 * file in the way and keeps a witness, the pipe's content and a file outside the folder, that
 * shows whether a call wrote through it. The lock tests hold one FolderLock while they try a
 * second, some of them as an ordinary user because permissions are at stake. Log listeners catch
 * the lines that a refused read must leave.
 */
#include "engine/platform/Files.h"

#include "engine/base/Log.h"
#include "engine/platform/host/FolderLock.h"
#include "support/OrdinaryUser.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

enum class Obstacle { Pipe, Link, Folder, FullFolder, File };

/// Something other than the file the game expects, at a path in a folder of its own, and what it points to.
class Obstructed {
public:
    Obstructed(Obstacle kind, const fs::path& path) : m_Path(path) {
        // Written for every kind, not only for the link it serves as target, so that the tests can
        // make the same check each time.
        Files::Write(Outside(), "outside");
        switch (kind) {
        case Obstacle::Pipe:
            mkfifo(path.c_str(), 0644);
            // Read and written through, so that a write that waits for a reader goes into the pipe instead of
            // hanging the test.
            m_Pipe = open(path.c_str(), O_RDWR | O_NONBLOCK);
            break;
        case Obstacle::Link: fs::create_symlink(Outside(), path); break;
        case Obstacle::Folder: fs::create_directory(path); break;
        // With something inside, it cannot be cleared away by removing a single entry, unlike the
        // plain folder.
        case Obstacle::FullFolder: fs::create_directories(path / "kept"); break;
        case Obstacle::File: Files::Write(path, "stale"); break;
        }
    }
    ~Obstructed() {
        if (m_Pipe >= 0)
            close(m_Pipe);
        // The outside file lies beside the temporary folder, not in it, so it has to be removed
        // here. The error code keeps a failure from throwing out of the destructor.
        std::error_code ignored;
        fs::remove(Outside(), ignored);
    }

    /// What went into the pipe.
    std::string Piped() const {
        char bytes[64];
        // The pipe was opened without blocking, so an empty one makes read return -1 at once,
        // which counts as nothing. Reading also takes the bytes out, so a second call would not
        // see them again.
        const ssize_t count = m_Pipe < 0 ? 0 : read(m_Pipe, bytes, sizeof bytes);
        return count > 0 ? std::string(bytes, count) : "";
    }
    // Named after the folder and placed next to it, so it never counts among the folder's entries.
    std::string Outside() const { return m_Path.parent_path().string() + "-outside"; }

private:
    fs::path m_Path;
    int m_Pipe = -1;
};

std::string Named(Obstacle kind) {
    // Indexed by the enumerator's value, so the order must stay that of Obstacle.
    constexpr const char* NAMES[] = {"pipe", "link", "folder", "full folder", "file"};
    return NAMES[static_cast<int>(kind)];
}

TEST(Files, WhatIsNotARegularFileIsNeitherReadNorWritten) {
    Object owner;
    std::vector<std::string> log;
    Log::Listen(owner, [&](LogLevel, std::string_view message) { log.emplace_back(message); });
    for (const Obstacle kind : {Obstacle::Pipe, Obstacle::Link, Obstacle::Folder}) {
        const TemporaryFolder folder;
        const fs::path path = folder.Path() / "id.txt";
        const Obstructed obstacle(kind, path);
        // From here on only the lines of the one Read below count, and there must be exactly one.
        log.clear();
        EXPECT_EQ(Files::Read(path), std::nullopt) << Named(kind);
        ASSERT_EQ(log.size(), 1u) << Named(kind);
        EXPECT_NE(log[0].find(path.string()), std::string::npos) << log[0];
        EXPECT_EQ(Files::ReadStart(path, 4), std::nullopt) << Named(kind);
        EXPECT_THROW(Files::Write(path, "written"), std::system_error) << Named(kind);
        EXPECT_THROW(Files::Append(path, "appended"), std::system_error) << Named(kind);
        EXPECT_EQ(obstacle.Piped(), "") << Named(kind);
        // Had the write or the append followed the link, this file would have changed.
        EXPECT_EQ(Files::Read(obstacle.Outside()), "outside") << Named(kind);
    }
}

TEST(Files, AFileOverItsCapIsNotReadAndTheLogNamesIt) {
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "values.json";
    Files::Write(path, "0123456789");
    // The cap is inclusive: ten bytes pass a cap of ten.
    EXPECT_EQ(Files::Read(path, 10), "0123456789");

    Object owner;
    std::vector<std::string> log;
    Log::Listen(owner, [&](LogLevel, std::string_view message) { log.emplace_back(message); });
    // Far larger than memory, and no disk space taken.
    fs::resize_file(path, uintmax_t{64} << 30);
    EXPECT_EQ(Files::Read(path, 1 << 20), std::nullopt);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(path.string()), std::string::npos) << log[0];
    // The start can still be read, as ReadStart takes only the bytes asked for and has no cap to
    // go over.
    EXPECT_EQ(Files::ReadStart(path, 2)->first, "01");
}

TEST(Files, AppendAddsToTheEnd) {
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "lines.jsonl";
    // The file does not exist yet, so the first call also creates it.
    Files::Append(path, "a\n");
    Files::Append(path, "b\n");
    EXPECT_EQ(Files::Read(path), "a\nb\n");
}

TEST(Files, AReplacementGoesPastWhateverStandsInTheWayOfItsDraft) {
    for (const Obstacle kind :
         {Obstacle::Pipe, Obstacle::Link, Obstacle::Folder, Obstacle::FullFolder, Obstacle::File}) {
        const TemporaryFolder folder;
        const fs::path path = folder.Path() / "preferences.json";
        Files::Write(path, "old");
        // The draft's usual name is the file's own with ".new" added, so the obstacle stands
        // exactly where the draft would go. All but the full folder are cleared away; that one has
        // to stay, and the replacement must succeed all the same.
        const Obstructed obstacle(kind, path.string() + ".new");
        Files::Replace(path, "new");
        EXPECT_EQ(Files::Read(path), "new") << Named(kind);
        // Asks about the entry itself. A link moved into place would pass as a regular file if the
        // status were taken through it.
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << Named(kind);
        EXPECT_EQ(obstacle.Piped(), "") << Named(kind);
        EXPECT_EQ(Files::Read(obstacle.Outside()), "outside") << Named(kind);
        if (kind == Obstacle::FullFolder) {
            EXPECT_TRUE(fs::is_directory(folder.Path() / "preferences.json.new" / "kept"));
        }
        // Nothing is left over beside the file, its obstacle and the link's target.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), kind == Obstacle::FullFolder ? 2 : 1)
            << Named(kind);
    }
}

// Tries to claim the folder twice and returns a number, as that is what AsOrdinaryUser hands back:
// 0 when the second claim is refused as already running, 1 when both succeed, 2 when the second
// fails for another reason, 3 when even the first cannot be claimed, 4 when the first fails
// otherwise. The second try is nested so that the first lock is still held during it.
int Claims(const fs::path& folder) {
    try {
        const FolderLock first(folder, "Game");
        try {
            const FolderLock second(folder, "Game");
            return 1;
        } catch (const std::runtime_error& refusal) {
            return std::string_view(refusal.what()).find("already running") != std::string_view::npos ? 0 : 2;
        }
    } catch (const std::runtime_error& refusal) {
        return std::string_view(refusal.what()).find("cannot claim") != std::string_view::npos ? 3 : 4;
    }
}

TEST(FolderLock, ASecondCopyIsRefusedEvenWhereTheFolderCannotBeRead) {
    const TemporaryFolder top;
    // Reachable by the ordinary user.
    fs::permissions(top.Path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    // In order: as usual, writable but not readable, and neither.
    const std::pair<fs::perms, int> cases[] = {
        {fs::perms::owner_all, 0}, {fs::perms::owner_write | fs::perms::owner_exec, 0}, {fs::perms::owner_exec, 3}};
    for (const auto& [mode, outcome] : cases) {
        const fs::path folder = top.Path() / "data";
        // A folder left by the case before has the wrong permissions, so each case begins with a
        // new one.
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::permissions(folder, mode);
        EXPECT_EQ(AsOrdinaryUser(folder, [&] { return Claims(folder); }), outcome) << static_cast<int>(mode);
    }
}

TEST(FolderLock, ASecondCopyIsRefusedWhateverBecameOfTheFolder) {
    const TemporaryFolder top;
    const fs::path folder = top.Path() / "data";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deleted", [&] { fs::remove_all(folder); }},
        {"moved away", [&] { fs::rename(folder, top.Path() / "moved"); }},
        {"replaced by a link", [&] { fs::remove_all(folder), fs::create_directory_symlink(top.Path(), folder); }},
    };
    for (const auto& [change, make] : changes) {
        fs::remove_all(top.Path() / "moved");
        fs::remove_all(folder);
        fs::create_directory(folder);
        {
            const FolderLock first(folder, "Game");
            // The change happens while the first lock is held. The folder is then there again, new
            // and empty or as the link, and a lock tied only to the old folder would let the
            // second copy in.
            make();
            fs::create_directories(folder);
            EXPECT_THAT([&] { const FolderLock second(folder, "Game"); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")))
                << change;
        }
        // The first lock ended with the block above, and the claim must end with it, whatever
        // happened to the folder meanwhile.
        EXPECT_NO_THROW(const FolderLock again(folder, "Game")) << change;
    }
}

} // namespace
} // namespace Engine
