/*
 * Checks how the data folder is chosen from two environment values and what happens when it cannot
 * be used. The first two tests call DataFolder::ForUser directly. The others go through Refusal,
 * which starts a whole platform on a folder and turns the exception into text, so an empty string
 * means that it started. Beside the message they check the disk, since a refused start must leave
 * what was there untouched.
 */
#include "engine/platform/host/DataFolder.h"

#include "engine/platform/Files.h"
#include "engine/platform/host/ScriptedPlatform.h"
#include "support/OrdinaryUser.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, AnEmptyOrRelativeDataHomeCountsAsUnset) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/data", "/home/player", "/data/Game"},
        {"/data/", "/home/player", "/data/Game"},
        {nullptr, "/home/player", "/home/player/.local/share/Game"},
        {"", "/home/player", "/home/player/.local/share/Game"},
        {"data", "/home/player/", "/home/player/.local/share/Game"},
    };
    // A usable data home wins and gets only the game's name, while the fallback below home adds
    // .local/share first. A slash at the end of either makes no difference.
    for (const auto& [dataHome, home, folder] : cases)
        EXPECT_EQ(DataFolder::ForUser("Game", dataHome, home), folder) << (dataHome ? dataHome : "unset");
}

TEST(DataFolder, WithoutAnAbsoluteHomeThereIsNoFolder) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "player", "HOME is not an absolute path: player"},
        {"data", "./player", "HOME is not an absolute path: ./player"},
        {nullptr, "", "HOME is not set"},
        {nullptr, nullptr, "HOME is not set"},
    };
    // No case has a usable data home, so each one falls through to home. A null and an empty home
    // give the same reason, and a relative one is quoted in the message.
    for (const auto& [dataHome, home, reason] : cases)
        EXPECT_THAT([&] { DataFolder::ForUser("Game", dataHome, home); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)))
            << reason;
}

/// Why the platform refused to start on the folder, or nothing when it started.
std::string Refusal(const fs::path& folder) {
    try {
        // Lives only until the return, so each call starts and ends a platform of its own.
        const ScriptedPlatform platform({.product = {.name = "Game"}, .dataFolder = folder});
        return "";
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
}

TEST(DataFolder, AFolderThatCannotBeUsedEndsTheStartWithOneLineAndKeepsItsFiles) {
    const TemporaryFolder top;
    // Reachable by the ordinary user.
    fs::permissions(top.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path folder = top.Path() / "data";
    // As after "chmod -R 600" or "chmod -R 400", and a folder that can be searched but not written.
    const std::pair<fs::perms, const char*> cases[] = {
        {fs::perms::owner_read | fs::perms::owner_write, "Permission denied"},
        {fs::perms::owner_read, "Permission denied"},
        {fs::perms::owner_read | fs::perms::owner_exec, "Permission denied"},
        {fs::perms::owner_write | fs::perms::owner_exec, ""},
        {fs::perms::owner_all, ""},
    };
    for (const auto& [mode, reason] : cases) {
        // Made anew for each mode, so that neither the permissions nor the files of the case
        // before count.
        fs::remove_all(folder);
        fs::create_directory(folder);
        Files::Write(folder / "preferences.json", "kept");
        const std::string expected =
            *reason ? fmt::format("Game cannot keep its files in {}: {}", folder.string(), reason) : "";
        // Permission bits do not hold back the superuser, so the start is tried as an ordinary
        // user. Only a number comes back, which is why the text is compared inside.
        const int outcome = AsOrdinaryUser(folder, [&] {
            fs::permissions(folder, mode);
            return Refusal(folder) == expected ? 0 : 1;
        });
        // Needed before the checks below, as a folder without read permission cannot be listed.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(outcome, 0) << static_cast<int>(mode);
        EXPECT_EQ(Files::Read(folder / "preferences.json"), "kept") << static_cast<int>(mode);
        // A refused start adds nothing beside preferences.json, and one that succeeds adds exactly
        // one entry.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), *reason ? 1 : 2) << static_cast<int>(mode);
    }
}

TEST(DataFolder, AFolderThatCannotBeMadeOrIsTooDeepEndsTheStartWithOneLine) {
    const TemporaryFolder top;
    Files::Write(top.Path() / "file", "kept");
    // At 4,069 characters there is no room left for the last good copy's name.
    constexpr size_t DEPTH = 4069;
    std::string deep = top.Path().string();
    // Steps of at most 200 characters stay below the usual limit of 255 for one name, and the last
    // step fills up what is left. With "/preferences.last-good.json", 27 characters, the path
    // comes to 4,096, one more than the 4,095 Linux takes.
    while (deep.size() < DEPTH)
        deep += "/" + std::string(std::min<size_t>(200, DEPTH - deep.size() - 1), 'd');
    const std::pair<fs::path, const char*> cases[] = {
        {top.Path() / "file", "it is not a folder"},
        {top.Path() / "file" / "data", "Not a directory"},
        {deep, "its path is too long"},
    };
    for (const auto& [folder, reason] : cases)
        EXPECT_EQ(Refusal(folder), fmt::format("Game cannot keep its files in {}: {}", folder.string(), reason));
    // The length is refused before any of the folders on the way is made.
    EXPECT_FALSE(fs::exists(deep));
    EXPECT_EQ(Files::Read(top.Path() / "file"), "kept");
}

TEST(DataFolder, AMissingFolderIsMadeForItsOwnerAlone) {
    const TemporaryFolder top;
    // Two levels are missing, and the one in between must be as private as the last.
    const fs::path folder = top.Path() / "share" / "Game";
    EXPECT_EQ(Refusal(folder), "");
    for (const fs::path& made : {folder.parent_path(), folder})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
}

} // namespace
} // namespace Engine
