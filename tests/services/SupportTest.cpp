/*
 * Checks the support features against a scripted platform: the support mail, the review prompt,
 * the reminders and the best scores. The tests boot the game, act through Services() and then look
 * at what reached the outside, such as platform.mails, the journals and the files in the data
 * folder. Some boot again after changing the profile or the simulated services, because what is
 * under test is decided at the start.
 */
#include "services/ServicesTest.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "services/ServiceData.h"
#include "services/placeholders/ILeaderBoardService.h"
#include "services/placeholders/ScoreModule.h"
#include "services/support/SaveLog.h"

#include <sstream>

using namespace Vorn;

namespace {

using Support = ServicesTest;

TEST_F(Support, TheMailCarriesTheNewestLogLinesAndBothRecordsEncrypted) {
    Boot();
    for (int i = 0; i <= 2000; ++i)
        Log::Warning("line {}", i);
    Services().SendEmail();
    ASSERT_EQ(platform.mails.size(), 1u);
    EXPECT_EQ(platform.mails[0].subject, "Zoomjam Android Support");

    std::vector<std::string> lines;
    std::istringstream file(Files::Read(platform.mails[0].attachment).value());
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // ECB takes no initialisation vector, so the same text and key give the same cipher text. That
    // lets the test encrypt the records itself and compare whole lines.
    const auto encrypted = [](const std::string& json) {
        return "2" + Crypto::ToBase64(Crypto::AesEcbEncrypt(json, Services().config->supportLogKey));
    };
    // The log is matched by its beginning alone, while the other lines must match in full. The
    // records are serialised here, after the mail, so nothing may change them in between.
    EXPECT_THAT(lines, testing::ElementsAre(
                           "IDFA:" + Services().UserIDFA(), "", "Log:",
                           testing::StartsWith(R"([{"condition":"line 1","stackTrace":"","type":2,"dateTime":"2025)"),
                           "", "PlayerData:", encrypted(ToJson(PlayerData())), "",
                           "ServiceData:", encrypted(ToJson(Pool::Get<ServiceData>()))));
}

TEST_F(Support, TheMailOpensEvenWhenTheLogCannotBeWritten) {
    Boot();
    const std::filesystem::path path = platform.dataFolder / "log.txt";
    const TemporaryFolder outside;
    Files::Write(outside.Path() / "kept.txt", "kept");
    // A folder standing at the log's own path makes writing the file fail.
    std::filesystem::create_directory(path);
    Services().SendEmail();
    EXPECT_TRUE(Logged("Log file is in use"));
    EXPECT_EQ(platform.mails.size(), 1u);

    // Nor is it written through a link.
    std::filesystem::remove(path);
    // The folder had to go first, since a link cannot be created over an existing path.
    std::filesystem::create_symlink(outside.Path() / "kept.txt", path);
    Services().SendEmail();
    EXPECT_EQ(platform.mails.size(), 2u);
    EXPECT_EQ(Files::Read(outside.Path() / "kept.txt"), "kept");
}

TEST_F(Support, TheReviewPromptNeedsItsInfoFromTheStart) {
    // The failing start comes first, so the journal is read as empty before a prompt has been
    // made.
    for (const bool isDownAtStart : {true, false}) {
        ChangeServices(driver, [=](auto& local) { local.isReviewDown = isDownAtStart; });
        Boot();
        // The service is up again in both rounds before RateUs, which leaves its state during Boot
        // as the one difference.
        ChangeServices(driver, [](auto& local) { local.isReviewDown = false; });
        Services().RateUs();
        Wait(0.1);
        EXPECT_EQ(ReadJournal("review", "prompt").size(), isDownAtStart ? 0u : 1u);
    }
}

TEST_F(Support, RemindersStartAtLevelFourAndEachPauseReplacesThem) {
    const auto pending = [] { return ReadJournal("notifications", "pending"); };
    Boot();
    PlayerData().level = 3;
    Boot();
    driver.Pause(1);
    EXPECT_THAT(pending(), testing::IsEmpty());

    PlayerData().level = 4;
    Boot();
    driver.Pause(3600);
    // Read between the two pauses, this is the moment at which the second begins. Reminders left
    // over from the first would be due an hour sooner and would raise the count above 4.
    const DateTime pausedAt = platform.wallClock;
    driver.Pause(1);
    ASSERT_EQ(pending().size(), 4u);
    EXPECT_EQ(pending()[0].name, "Zoomjam");
    EXPECT_EQ(pending()[0]["fireTime"], pausedAt.AddHours(4).ToIso());
    EXPECT_NE(pending()[3]["text"], "");
}

TEST_F(Support, BestScoresAreTheBetterOfStoreAndLeaderboard) {
    Boot();
    IScoreService& score = *Services().Score();
    bool isFromServer = false;
    EXPECT_TRUE(score.SetNewBestHighScore(120, "high"));
    Services().LeaderBoard()->SubmitPlayerScore("high", 150, nullptr);
    EXPECT_EQ(score.GetBestHighScore("high", &isFromServer), 150);
    EXPECT_TRUE(isFromServer);
    // The store's 120 does not beat the 150 on the leaderboard, so there is nothing to submit.
    EXPECT_FALSE(score.SubmitBestHighScore("high", nullptr));

    // For low scores less is better: 0 is refused, 40 is taken as the first score, a second 40 is
    // no improvement, and 39 is.
    for (const auto& [strokes, isBest] : {std::pair{0, false}, {40, true}, {40, false}, {39, true}})
        EXPECT_EQ(score.SetNewBestLowScore(strokes, "low"), isBest) << strokes;
    EXPECT_TRUE(score.SubmitBestLowScore("low", nullptr));
    EXPECT_EQ(score.GetServerScore("low", 0), 39);
}

} // namespace
