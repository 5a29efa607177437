// What the saved profile survives: the process killed in the middle of a save, a full disk, a folder that cannot be
// written and a damaged file.
#include "core/flow/GamePlayGroup.h"
#include "core/store/SecurityPrefs.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "playtest/Script.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "support/GameProcess.h"
#include "support/Journey.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace Vorn {
namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;
using Engine::TemporaryFolder;
using Playtest::Failure;

TEST(ExhaustiveSaving, EveryStartAfterTheGameIsKilledWhileSavingHasTheOldOrTheNewProfile) {
    constexpr int KILLS = 200;
    constexpr int GOLD = 4321;
    const TemporaryFolder home;
    const fs::path folder = home.Path() / "Zoomjam";
    {
        Playtest::Driver driver({.dataFolder = folder});
        driver.Start();
        Playtest::RunScript(driver, fmt::format("set gold {}", GOLD));
        driver.Quit();
    }
    int stored = NextStart(folder).storedSession + 1;
    std::map<std::string, int> outcomes;
    for (int kill = 0; kill < KILLS; ++kill) {
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ASSERT_GE(watch, 0);
        inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO);
        {
            GameProcess game(home.Path());
            // A start saves only its own time; the profile, with one more session, is saved as the game quits. Each
            // save begins by keeping the file before it as the last good one, a rename too, and ends by renaming the
            // new one into place. The kills spread over the quitting save, which takes about a millisecond, and a
            // little past it.
            Await(watch, "preferences.json", IN_MOVED_TO);
            game.Terminate();
            Await(watch, "preferences.last-good.json", IN_MOVED_TO);
            const auto delay = std::chrono::microseconds(kill % 25 * 70);
            for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < delay;)
                ;
            game.Kill();
        }
        close(watch);

        const Profile found = NextStart(folder);
        ASSERT_EQ(found.gold, GOLD) << "after kill " << kill;
        ASSERT_TRUE(found.storedSession == stored || found.storedSession == stored + 1)
            << "after kill " << kill << " the session is " << found.storedSession << ", not " << stored << " or "
            << stored + 1;
        ++outcomes[found.storedSession == stored ? "old" : "new"];
        stored = found.storedSession + 1;
    }
    EXPECT_EQ(outcomes.size(), 2u) << "every kill left the " << outcomes.begin()->first << " profile";
    std::cout << "the kills left " << outcomes["old"] << " old profiles and " << outcomes["new"] << " new ones\n";
}

TEST(DataFolderFaults, PipesInPlaceOfItsFilesNeitherHoldUpNorEndTheGame) {
    const TemporaryFolder home;
    const fs::path folder = home.Path() / "Zoomjam";
    fs::create_directories(folder / "services");
    const char* pipes[] = {"advertising-id.txt", "preferences.json.new", "services/analytics.jsonl",
                           "remote-config.json"};
    for (const char* name : pipes)
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0644), 0) << name;
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO);
    {
        GameProcess game(home.Path());
        // Saved once the first frames have run.
        Await(watch, "preferences.json", IN_MOVED_TO);
        game.Terminate();
        EXPECT_TRUE(game.Ends(20));
    }
    close(watch);
    EXPECT_GT(NextStart(folder).storedSession, 0);
    for (const char* name : pipes)
        EXPECT_TRUE(fs::is_fifo(folder / name) || std::string_view(name) == "preferences.json.new") << name;
}

/// Whether something is at the path within 20 seconds.
bool Appears(const fs::path& path) {
    for (int tries = 2000; tries > 0; --tries, usleep(10'000))
        if (fs::exists(path))
            return true;
    return false;
}

TEST(DataFolderFaults, AnEmptyOrRelativeDataHomeCountsAsUnsetAndARelativeHomeIsRefused) {
    const TemporaryFolder home;
    // Where the game is started from, which nothing may be saved under.
    const TemporaryFolder here;
    for (const char* dataHome : {"XDG_DATA_HOME=", "XDG_DATA_HOME=saves"}) {
        GameProcess game({}, {dataHome, "HOME=" + home.Path().string(), "SDL_VIDEODRIVER=offscreen"}, {}, "/dev/null",
                         here.Path());
        EXPECT_TRUE(Appears(home.Path() / ".local/share/Zoomjam/preferences.json")) << dataHome;
        game.Terminate();
        EXPECT_TRUE(game.Ends(20)) << dataHome;
        fs::remove_all(home.Path() / ".local");
    }
    const fs::path output = home.Path() / "output.txt";
    GameProcess game({}, {"XDG_DATA_HOME=", "HOME=player", "SDL_VIDEODRIVER=offscreen"}, {}, output, here.Path());
    ASSERT_TRUE(game.Ends(20));
    ASSERT_TRUE(WIFEXITED(game.ExitStatus()));
    EXPECT_EQ(WEXITSTATUS(game.ExitStatus()), EXIT_FAILURE);
    EXPECT_EQ(Files::Read(output), "error: There is no folder to save in: HOME is not an absolute path: player\n");
    EXPECT_TRUE(fs::is_empty(here.Path()));
}

class SavingFaults : public Journey, public GameAccess {
protected:
    SavingFaults() { Start(); }

    fs::path File(std::string_view name) const { return platform.dataFolder / name; }

    void SaveGold(int gold) {
        Run(fmt::format("set gold {}\nwait 0.1", gold));
        driver.Pause(1);
    }

    /// The gold of the profile that the next start finds.
    int GoldAfterRestart() {
        Restart();
        return PlayerData().gold;
    }
};

/// Lets no file grow past a few bytes for as long as it lives, so that a write fails as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Saved);
        m_Handler = signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{16, m_Saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Saved);
        signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Saved{};
    sighandler_t m_Handler;
};

TEST_F(SavingFaults, AFullDiskLosesNothingSavedBeforeAndTheSaveIsDoneOnceThereIsRoom) {
    SaveGold(100);
    {
        // Each save writes a new file first, and it cannot be written whole.
        const FullDisk full;
        SaveGold(200);
        EXPECT_TRUE(Logged("File too large"));
        EXPECT_EQ(GoldAfterRestart(), 100);
        EXPECT_FALSE(PlayerData().IsFirstTime());
    }

    SaveGold(300);
    EXPECT_EQ(GoldAfterRestart(), 300);
}

TEST_F(SavingFaults, WhatStandsInPlaceOfTheNewFileNeitherStopsTheSaveNorTakesIt) {
    const TemporaryFolder outside;
    Files::Write(outside.Path() / "elsewhere.json", "kept");
    const fs::path draft = File("preferences.json.new");
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"a link", [&] { fs::create_symlink(outside.Path() / "elsewhere.json", draft); }},
        // Not emptied: the save goes to another new file.
        {"a folder", [&] { fs::create_directories(draft / "inside"); }},
    };
    int gold = 100;
    for (const auto& [name, put] : obstacles) {
        put();
        SaveGold(++gold);
        EXPECT_EQ(GoldAfterRestart(), gold) << name;
        EXPECT_EQ(fs::symlink_status(File("preferences.json")).type(), fs::file_type::regular) << name;
        EXPECT_EQ(Files::Read(outside.Path() / "elsewhere.json"), "kept") << name;
    }
}

/// Takes away this thread's power to write where the permissions forbid it, as root has.
class WithoutOverride {
public:
    WithoutOverride() {
        if (syscall(SYS_capget, &m_Header, m_Saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_Saved[0], m_Saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_IsLowered = syscall(SYS_capset, &m_Header, lowered) == 0;
    }
    ~WithoutOverride() {
        if (m_IsLowered)
            syscall(SYS_capset, &m_Header, m_Saved);
    }

private:
    __user_cap_header_struct m_Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_Saved[2]{};
    bool m_IsLowered = false;
};

TEST_F(SavingFaults, AFolderThatCannotBeWrittenLosesNothingSavedBefore) {
    SaveGold(100);
    fs::permissions(platform.dataFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    {
        const WithoutOverride readOnly;
        if (Files::Read(File("preferences.json")) && std::ofstream(File("probe")).good()) {
            fs::permissions(platform.dataFolder, fs::perms::owner_write, fs::perm_options::add);
            GTEST_SKIP() << "This process can write in a folder that forbids it";
        }
        SaveGold(200);
        EXPECT_TRUE(Logged("Permission denied"));
        EXPECT_EQ(GoldAfterRestart(), 100);
        SaveGold(300);
    }
    fs::permissions(platform.dataFolder, fs::perms::owner_write, fs::perm_options::add);
    SaveGold(400);
    EXPECT_EQ(GoldAfterRestart(), 400);
}

TEST_F(SavingFaults, ADamagedFileIsKeptAsideAndTheLastGoodProfileUsed) {
    SaveGold(100);
    SaveGold(200);
    driver.Quit();
    const std::string damaged = Files::Read(File("preferences.json")).value().substr(0, 300);
    Files::Write(File("preferences.json"), damaged);
    Start();
    EXPECT_EQ(PlayerData().gold, 200) << "the last good file is the one that the quit replaced";
    EXPECT_EQ(Files::Read(File("preferences.unreadable-1.json")), damaged);
    EXPECT_EQ(GoldAfterRestart(), 200);
    EXPECT_FALSE(fs::exists(File("preferences.unreadable-2.json")));
    EXPECT_FALSE(IsShown("PopUpSaveLost"));
}

/// The name of the profile's entry in the preferences file.
std::string ProfileEntryName(const fs::path& file) {
    const Json object = ParseJson(Files::Read(file).value());
    for (const auto& [name, value] : object.items())
        if (value.is_string() &&
            SecurityPrefs::Decrypt(value.get<std::string>()).value_or("").starts_with("{\"current"))
            return name;
    throw Failure("{} holds no profile", file.string());
}

TEST_F(SavingFaults, AProfileEntryThatCannotBeReadIsDamageOfTheWholeFile) {
    SaveGold(1);
    const std::string name = ProfileEntryName(File("preferences.json"));
    const std::string entry = ParseJson(Files::Read(File("preferences.json")).value())[name];
    const std::string profile = ToJson(PlayerData());
    const std::string level = R"({"level": "seven"})";
    // Each keeps the file's JSON whole; with the file's digest gone, only the entry itself tells.
    const std::vector<Json> damages = {
        std::string(entry).replace(9, 1, entry[9] == 'Q' ? "R" : "Q"),
        7,
        nullptr,
        "",
        SecurityPrefs::Encrypt(profile + SecurityPrefs::MakeHash("another profile")),
        SecurityPrefs::Encrypt(level + SecurityPrefs::MakeHash(level)),
    };
    int gold = 100;
    for (size_t damage = 0; damage < damages.size(); ++damage) {
        SaveGold(gold);
        SaveGold(gold + 1);
        driver.Quit();
        Json file = ParseJson(Files::Read(File("preferences.json")).value());
        file[name] = damages[damage];
        file.erase("#digest");
        Files::Write(File("preferences.json"), file.dump());
        Start();
        EXPECT_EQ(PlayerData().gold, gold + 1) << "damage " << damage;
        EXPECT_TRUE(fs::exists(File(fmt::format("preferences.unreadable-{}.json", damage + 1)))) << "damage " << damage;
        // Once a damaged file had been kept as the last good one, the second start after it had lost the profile.
        EXPECT_EQ(GoldAfterRestart(), gold + 1) << "damage " << damage;
        EXPECT_EQ(GoldAfterRestart(), gold + 1) << "damage " << damage;
        EXPECT_FALSE(IsShown("PopUpSaveLost"));
        gold += 100;
    }
}

TEST_F(SavingFaults, AFileWithoutADigestIsAnOlderVersionsOnlyWhereItHoldsTheProfile) {
    SaveGold(100);
    Json older = ParseJson(Files::Read(File("preferences.json")).value());
    older.erase("#digest");
    Json withoutProfile = older;
    withoutProfile.erase(ProfileEntryName(File("preferences.json")));
    SaveGold(200);
    driver.Quit();
    const std::string lastGood = Files::Read(File("preferences.last-good.json")).value();
    // As a version from before the digest wrote it, and two that could pass for such a file.
    const std::pair<std::string, int> files[] = {{older.dump(), 100}, {"{}", 200}, {withoutProfile.dump(), 200}};
    for (const auto& [text, gold] : files) {
        Files::Write(File("preferences.json"), text);
        Files::Write(File("preferences.last-good.json"), lastGood);
        for (const fs::path& aside : fs::directory_iterator(platform.dataFolder))
            if (aside.filename().string().starts_with("preferences.unreadable-"))
                fs::remove(aside);
        Start();
        EXPECT_EQ(PlayerData().gold, gold) << text;
        EXPECT_EQ(Files::Read(File("preferences.unreadable-1.json")), gold == 200 ? std::optional(text) : std::nullopt)
            << text;
        EXPECT_EQ(GoldAfterRestart(), gold) << text;
        EXPECT_FALSE(IsShown("PopUpSaveLost")) << text;
        driver.Quit();
    }
}

TEST_F(SavingFaults, WithBothCopiesDamagedANewGameBeginsAndThePlayerIsToldOnce) {
    SaveGold(100);
    SaveGold(200);
    driver.Quit();
    Files::Write(File("preferences.json"), "{\"gold\": 2");
    Files::Write(File("preferences.last-good.json"), "{\"gold\": 1");
    Start();
    EXPECT_EQ(PlayerData().gold, 0);
    WaitUntil([this] { return CanTap("okButton"); });
    EXPECT_TRUE(Sees("preferences.unreadable-1.json and preferences.unreadable-2.json"));
    EXPECT_EQ(Files::Read(File("preferences.unreadable-1.json")), "{\"gold\": 2");
    EXPECT_EQ(Files::Read(File("preferences.unreadable-2.json")), "{\"gold\": 1");
    Tap("okButton");
    WaitUntil([] { return !IsShown("PopUpSaveLost"); });
    SaveGold(300);
    EXPECT_EQ(GoldAfterRestart(), 300);
    Wait(2);
    EXPECT_FALSE(IsShown("PopUpSaveLost"));
}

TEST_F(SavingFaults, ARevenueThatIsNotANumberIsNotCountedAndEverySaveAfterItIsKept) {
    SaveGold(100);
    // From the console's entry and from an ad network's report. Stored as null, such a figure would leave the
    // services' record unreadable, and with it every file saved after it.
    Services().SetRevAllAd(std::numeric_limits<float>::infinity());
    Pool::Get<ServiceData>().OnAdRevenue(AdsEnum::REWARD, 0.5f);
    Pool::Get<ServiceData>().OnAdRevenue(AdsEnum::INTERSTITIAL, std::numeric_limits<float>::quiet_NaN());
    // As a file of an earlier version may hold it, for the purchase report to take over.
    Engine::Preferences::SetFloat("ServicesController.LAST_TOTAL_REV", std::numeric_limits<float>::quiet_NaN());
    Services().GetValueToSum();
    SaveGold(200);
    SaveGold(300);
    EXPECT_EQ(GoldAfterRestart(), 300);
    EXPECT_EQ(Pool::Get<ServiceData>().revTotalAd, 0.5f);
    EXPECT_EQ(Pool::Get<ServiceData>().revInterAd, 0);
    EXPECT_EQ(Pool::Get<ServiceData>().lastRevFBPurchase, 0.5f);
}

/// Damages the preferences in every way that a disk, a crash or a curious player can, many times over, and starts the
/// game on each damaged folder as the player's next start would.
class ExhaustiveDamage : public SavingFaults {
protected:
    static constexpr int TRIES = 1000;

    ExhaustiveDamage() {
        SaveGold(OLDER_GOLD);
        m_EntryName = ProfileEntryName(File("preferences.json"));
        // Saved only as the game quits, which keeps the file before it as the last good one.
        Run(fmt::format("set gold {}", NEWER_GOLD));
        driver.Quit();
        m_Newer = Files::Read(File("preferences.json")).value();
        m_Older = Files::Read(File("preferences.last-good.json")).value();
    }

    /// The gold of the profile that a start finds after the damage, which is undone after it.
    int GoldAfter(const std::string& newer, const std::string& older, bool* isToldOfLoss = nullptr) {
        for (const auto& entry : fs::directory_iterator(platform.dataFolder))
            if (entry.path().filename().string().starts_with("preferences."))
                fs::remove(entry.path());
        Files::Write(File("preferences.json"), newer);
        Files::Write(File("preferences.last-good.json"), older);
        Start();
        const int gold = PlayerData().IsFirstTime() ? -1 : PlayerData().gold;
        if (isToldOfLoss)
            *isToldOfLoss = IsShown("PopUpSaveLost");
        driver.Quit();
        return gold;
    }

    void ExpectEveryStartToHaveAProfile(const std::function<std::string()>& damaged) {
        Engine::Log::SetEcho(Engine::LogLevel::Exception);
        std::map<int, int> outcomes;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const int gold = GoldAfter(damaged(), m_Older);
            ASSERT_TRUE(gold == NEWER_GOLD || gold == OLDER_GOLD)
                << "attempt " << attempt << " left " << (gold < 0 ? "a new profile" : fmt::format("{} gold", gold));
            ++outcomes[gold];
        }
        std::cout << outcomes[NEWER_GOLD] << " starts had the last profile, " << outcomes[OLDER_GOLD]
                  << " the one before\n";
        Engine::Log::SetEcho(Engine::LogLevel::Error);
    }

    /// Where in the file the profile's encrypted text lies.
    std::pair<size_t, size_t> EntrySpan() const {
        const size_t name = m_Newer.find(m_EntryName);
        const size_t start = m_Newer.find('"', name + m_EntryName.size() + 1) + 1;
        return {start, m_Newer.find('"', start) - start};
    }

    static constexpr int OLDER_GOLD = 100;
    static constexpr int NEWER_GOLD = 200;
    std::string m_EntryName;
    std::string m_Newer;
    std::string m_Older;
    std::mt19937 m_Random{20261229};
};

TEST_F(ExhaustiveDamage, AfterABitFlipEveryStartHasTheLastSavedProfileOrTheOneBefore) {
    ExpectEveryStartToHaveAProfile([&] {
        std::string file = m_Newer;
        file[m_Random() % file.size()] ^= static_cast<char>(1 << m_Random() % 8);
        return file;
    });
}

TEST_F(ExhaustiveDamage, AfterACutEveryStartHasTheLastSavedProfileOrTheOneBefore) {
    ExpectEveryStartToHaveAProfile([&] { return m_Newer.substr(0, m_Random() % m_Newer.size()); });
}

TEST_F(ExhaustiveDamage, AfterASwapInTheProfileEveryStartHasTheLastSavedProfileOrTheOneBefore) {
    const auto [start, length] = EntrySpan();
    ExpectEveryStartToHaveAProfile([&] {
        std::string file = m_Newer;
        std::swap(file[start + m_Random() % length], file[start + m_Random() % length]);
        return file;
    });
}

TEST_F(ExhaustiveDamage, WithTheLastGoodCopyDamagedTooBothAreKeptAside) {
    Engine::Log::SetEcho(Engine::LogLevel::Exception);
    for (int attempt = 0; attempt < TRIES / 10; ++attempt) {
        // Cut before the closing brace, each is sure to be unreadable.
        const std::string newer = m_Newer.substr(0, m_Random() % m_Newer.rfind('}'));
        std::string older = m_Older;
        older[m_Random() % older.rfind('}')] ^= static_cast<char>(1 << m_Random() % 8);
        bool isToldOfLoss = false;
        const int gold = GoldAfter(newer, older, &isToldOfLoss);
        if (gold == OLDER_GOLD)
            continue; // The flip left the older file's values as they were.
        ASSERT_EQ(gold, -1) << attempt;
        EXPECT_TRUE(isToldOfLoss) << attempt;
        EXPECT_EQ(Files::Read(File("preferences.unreadable-1.json")), newer) << attempt;
        EXPECT_EQ(Files::Read(File("preferences.unreadable-2.json")), older) << attempt;
    }
    Engine::Log::SetEcho(Engine::LogLevel::Error);
}

} // namespace
} // namespace Vorn
