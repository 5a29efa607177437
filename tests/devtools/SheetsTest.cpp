/*
 * Follows a spreadsheet from its address to a saved configuration. The first tests turn sheet
 * addresses into export addresses and rows into fields without any network. The Relay tests start
 * the whole game as an editor, put a LoopbackServer in place of the relay and run the console's
 * own entries against it. Requests finish in later frames, so these tests wait for a callback, a
 * log line or a saved file before they check anything.
 */
#include "core/config/GameConfig.h"
#include "core/config/HomeConfig.h"
#include "devtools/DevToolsConfig.h"
#include "devtools/ModuleController.h"
#include "devtools/console/CheatCode.h"
#include "devtools/sheets/GoogleSheetUtility.h"
#include "devtools/sheets/SheetAddress.h"
#include "engine/base/Json.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/EngineTest.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

using namespace Vorn;
using namespace VornModules;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

constexpr const char* SHEET = "https://sheets.example/spreadsheets/d/DOC/edit";
constexpr const char* TOKEN = "WinterFinch123";

NAMED_ENUM(Size, Small, VeryLarge);

// The defaults differ from zero, false and empty, so a blank cell that clears a field can be told
// from one that leaves it alone.
struct Prize {
    int goldReward = 5;
    float odds = 1;
    bool isRare = true;
    std::string title = "untitled";
    Size size = Size::Small;
    std::vector<Size> fits;

    void Describe(Fields& fields) { FIELDS(fields, goldReward, odds, isRare, title, size, fits); }
};

// Holds two lists of the same element type. An import without a named target goes to prizes;
// spares is filled only when it is passed explicitly. The one default prize shows whether a failed
// import left the old list in place.
struct PrizeTable {
    int version = 1;
    std::vector<Prize> prizes{Prize{}};
    std::vector<Prize> spares;

    void Describe(Fields& fields) { FIELDS(fields, version, prizes, spares); }
};

TEST(SheetAddress, GivesTheExportOfTheSheetThatItShows) {
    // A gid may stand in the query, in the fragment or in both, and other query values are
    // dropped. With no gid the export address carries none.
    const std::pair<const char*, const char*> cases[] = {{"", "/d/DOC/export?format=csv"},
                                                         {"#gid=42", "/d/DOC/export?format=csv&gid=42"},
                                                         {"?gid=7", "&gid=7"},
                                                         {"?usp=a/b#gid=42", "/d/DOC/export?format=csv&gid=42"},
                                                         {"?gid=42#gid=42", "&gid=42"}};
    for (const auto& [ending, exported] : cases)
        EXPECT_THAT(GoogleSheetToCSV::ParseGoogleSheetUrl(std::string(SHEET) + ending), EndsWith(exported));
    EXPECT_THROW(GoogleSheetToCSV::GetDocId("https://sheets.example/spreadsheets/d/DOC"), std::invalid_argument);
    // Values of a repeated name are joined with a comma, a value may itself contain an equals
    // sign, a bare name gets an empty value, and a pair without a name is dropped.
    EXPECT_EQ(GoogleSheetToCSV::DecodeQueryParameters("http://h/??a=1&a=2;k=x=y&&bare&="),
              (std::map<std::string, std::string>{{"a", "1,2"}, {"k", "x=y"}, {"bare", ""}}));
}

class SheetImport : public EngineTest {
protected:
    PrizeTable table;
    // Built from table, so table has to be declared before it.
    ConfigAsset asset{"prizes", table};
};

TEST_F(SheetImport, FillsTheFieldsThatTheColumnsName) {
    Log::SetFilter(LogLevel::Info);
    // Headers match whatever their case, spaces or bracketed endings, and the unknown Note column
    // is passed over. Both Fits columns feed one list, to which a blank cell adds nothing. The row
    // with only a note makes no prize. The last row is short, and its blank or absent cells become
    // zero values instead of the defaults.
    GoogleSheetUtility::ParseCSVToConfigAsset(
        {{"Gold Reward (per level)", "Note", "ODDS", "Is Rare", "Title", "Size", "Fits (1)", "Fits (2)"},
         {"30", "ignored", "0.5", "x", "Chest", "very large", "", "Small"},
         {" ", "only a note"},
         {"", "", "", "fAlSe"}},
        asset);
    EXPECT_EQ(ToJson(table.prizes),
              R"([{"goldReward":30,"odds":0.5,"isRare":true,"title":"Chest","size":1,"fits":[0]},)"
              R"({"goldReward":0,"odds":0.0,"isRare":false,"title":"","size":0,"fits":[]}])");
    EXPECT_TRUE(Logged("prizes Change Count: 2"));

    // With an explicit target, the row lands in spares and the two prizes stay.
    GoogleSheetUtility::ParseCSVToConfigAsset({{"title"}, {"Spare"}}, asset, {}, &table.spares);
    EXPECT_EQ(table.spares.size(), 1u);
    EXPECT_EQ(table.prizes.size(), 2u);
}

TEST_F(SheetImport, ACellThatDoesNotParseLeavesTheOldList) {
    // In the first sheet the row with 1 is good and only the next one fails, so no row may reach
    // the list before all are parsed. A sheet without even a header is refused as well, and the
    // callback is not called.
    for (const Sheet& rows : {Sheet{{"goldReward"}, {"1"}, {"many"}}, Sheet{{"size"}, {"Huge"}}, Sheet{}}) {
        EXPECT_THROW(GoogleSheetUtility::ParseCSVToConfigAsset(rows, asset, [](bool) { ADD_FAILURE(); }),
                     std::invalid_argument);
        EXPECT_EQ(ToJson(table), ToJson(PrizeTable()));
    }
}

class Relay : public Journey, public GameAccess {
protected:
    Relay() : Journey({.isEditor = true}) {}

    // Saved looks in the config folder below sources, so that folder is created and set as the
    // place where assets are written.
    void SetUp() override {
        std::filesystem::create_directory(sources.Path() / "config");
        Start();
        Tap("btnAccept");
        auto& config = Global<DevToolsConfig>();
        config.relayToken = TOKEN;
        config.assetSourceFolder = sources.Path();
    }

    // Replaces the server of an earlier call. The new one has its own address, so relayHost must
    // be set again each time.
    void Serve(std::function<LoopbackServer::Reply(const LoopbackServer::Request&)> answer) {
        server.emplace(std::move(answer));
        Global<DevToolsConfig>().relayHost = server->Address();
    }

    void Serve(LoopbackServer::Reply reply) {
        Serve([reply](const auto&) { return reply; });
    }

    /// The rows as JSON, or the error.
    std::string Download(bool skipFirstLine) {
        // Both callbacks write to this local by reference, so the function may not return before
        // one of them has run. Errors get a prefix that tells them from rows.
        std::optional<std::string> outcome;
        ModuleController::GetGoogleSheetToCsv()->DownLoadCsv(
            SHEET + std::string("#gid=42"), skipFirstLine, [&](const Sheet& rows) { outcome = ToJson(rows); },
            [&](const std::string& message) { outcome = "error: " + message; });
        WaitUntil([&] { return outcome.has_value(); }, 600);
        return *outcome;
    }

    // Runs a console entry as if it were used by hand: finds it by its text, fills its inputs in
    // order and calls its action. More inputs than the entry has end in an exception from at().
    static void UseEntry(const char* text, const std::vector<std::string>& inputs = {}) {
        const auto entry = ModuleController::GetCheatCode()->GetCheatCodeParam(text);
        for (size_t i = 0; i < inputs.size(); ++i)
            entry->inputParams.at(i).value = inputs[i];
        entry->action(*entry);
    }

    // Gives nothing as long as the file does not exist, which lets the tests wait for a save.
    std::optional<std::string> Saved(const std::string& name) const {
        return Files::Read(sources.Path() / "config" / (name + ".json"));
    }

    TemporaryFolder sources;
    std::optional<LoopbackServer> server;
};

TEST_F(Relay, IsAskedForTheExportAndAnswersRows) {
    Serve({R"([["head"], ["a", "b"]])"});
    EXPECT_EQ(Download(false), R"([["head"],["a","b"]])");
    EXPECT_EQ(Download(true), R"([["a","b"]])");
    const LoopbackServer::Request request = server->LastRequest();
    EXPECT_EQ(request.method + request.path + " " + request.contentType, "POST/google-middle-man application/json");
    EXPECT_EQ(request.body, R"({"token":"WinterFinch123","sheetUrl":")" +
                                GoogleSheetToCSV::ParseGoogleSheetUrl("DOC", "42") + R"(","format":"jsonarray"})");
}

TEST_F(Relay, EveryBadReplyEndsInTheErrorCallbackAndTheTokenIsNeverLogged) {
    // Valid JSON of the wrong shape, broken JSON, 100,000 open brackets, an HTTP error, a body of
    // 9 MiB and a reply that never comes must all reach the error callback, without a crash or a
    // hang.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{"null"}, "error: Unknown Error, null Data"},
        {{"[[1]]"}, "error: "},
        {{R"({"a": ["b"]})"}, "error: "},
        {{std::string("\"bad token ") + TOKEN}, "error: "},
        {{std::string(100'000, '[')}, "error: "},
        {{"[]", 500}, "error: Error downloading: HTTP status 500"},
        {{std::string(9 << 20, ' ')}, "error: Error downloading: The response is larger"},
        {{.neverComes = true}, "error: Error downloading: Timeout"}};
    for (const auto& [reply, outcome] : cases) {
        Serve(reply);
        // Only the reply that never comes gets the short limit; the others have 30 seconds, so a
        // slow machine does not turn them into timeouts.
        Global<DevToolsConfig>().relayTimeoutSeconds = reply.neverComes ? 0.1f : 30;
        EXPECT_THAT(Download(false), testing::StartsWith(outcome));
    }
    // One of the replies above quotes the token, so the log would hold it if replies were written
    // there unchanged.
    EXPECT_FALSE(Logged(TOKEN));
}

TEST_F(Relay, AnAllowListSheetUnlocksTheConsoleForADeviceInANamedRow) {
    CheatCode& console = *ModuleController::GetCheatCode();
    Services().RequestUserIdfa();
    // Serves one reply, runs the list routine to its end and tells whether the console is now
    // unlocked.
    const auto check = [&](LoopbackServer::Reply reply) {
        Serve(std::move(reply));
        const RoutineHandle routine = console.StartRoutine(console.GetIDFAListRoutine(SHEET));
        WaitUntil([&] { return !routine.IsRunning(); }, 600);
        return console.State() == ShowCheatCodeState::ShowCheatCode;
    };
    // A reply that quotes the token is logged without it.
    EXPECT_FALSE(check({std::string("\"bad token ") + TOKEN}));
    EXPECT_FALSE(check({"", 500}));
    EXPECT_TRUE(Logged("HTTP status 500"));
    EXPECT_FALSE(Logged(TOKEN));
    // The device id stands in the fourth column and the name in the first. A blank name does not
    // unlock, and it is tried first, while the console is still locked. The short row ahead must
    // not disturb the search.
    for (const std::string tester : {" ", "Ada"})
        EXPECT_EQ(check({ToJson(Sheet{{"short row"}, {tester, "", "", Services().UserIDFA()}})}), tester == "Ada");
}

TEST_F(Relay, TheEditorImportsFromTheRelayOrAFileAndSavesAnAssetThatLoads) {
    Serve({R"([["Game Event"], ["from_relay"]])"});
    UseEntry("Import Sheet", {"analytic_events", SHEET});
    WaitUntil([&] { return Saved("analytic_events").has_value(); }, 600);
    EXPECT_THAT(*Saved("analytic_events"), HasSubstr("from_relay"));

    const std::string file = sources.Path() / "events.csv";
    Files::Write(file, "gameEvent\r\n\"from, a file\"\r\n");
    // The name after the dot picks the list inside the asset. The import from a file is done when
    // the action returns, so there is no wait here. The quoted cell keeps its comma, and the new
    // row replaces from_relay.
    UseEntry("Import Sheet", {"analytic_events.listData", file});
    AdjustAnalyticEventConfig saved;
    ReadConfigJson(*Saved("analytic_events"), "saved", saved);
    ASSERT_EQ(saved.listData.size(), 1u);
    EXPECT_EQ(saved.listData[0].gameEvent, "from, a file");
}

TEST_F(Relay, ASavedAssetReadsBackAsItWasAndOnlyTheEditorSaves) {
    platform.device.isEditor = false;
    Config().homeConfig->Save();
    EXPECT_FALSE(Saved("home"));
    std::string message;
    // Outside the editor the error callback runs before the call returns, so the message can be
    // checked at once.
    GoogleSheetUtility::DownLoadCsvEditor(
        SHEET, false, [](const Sheet&) { ADD_FAILURE(); }, [&](const std::string& error) { message = error; });
    EXPECT_THAT(message, HasSubstr("only inside the editor"));
    EXPECT_TRUE(Logged(message));

    platform.device.isEditor = true;
    Config().homeConfig->Save();
    HomeConfig saved;
    ReadConfigJson(Saved("home").value(), "saved", saved);
    EXPECT_EQ(ToJson(saved), ToJson(*Config().homeConfig));
}

TEST_F(Relay, TheEventTableIsReplacedOnlyWhenBothSheetsArrive) {
    // The two addresses are plain words that the fake relay finds again in the request body to
    // tell the sheets apart.
    AdjustAnalyticEventConfig& table = *Services().config->adjustEventConfig;
    table.configUrl = {.defaultEventUrl = "default", .marketingEventUrl = "marketing"};
    const std::string before = ToJson(table);
    // The first pass fails only the marketing sheet, the second delivers both.
    for (const int marketingStatus : {404, 200}) {
        Serve([=](const LoopbackServer::Request& request) {
            if (request.body.find("marketing") != std::string::npos)
                return LoopbackServer::Reply{R"([["", "Adjust"], ["promo", "abc"]])", marketingStatus};
            return LoopbackServer::Reply{R"([[""], ["start"]])"};
        });
        // On the second pass this shows that the failed download changed nothing, although the
        // default sheet had arrived.
        EXPECT_EQ(ToJson(table), before);
        // Without this the error logged by the first pass would end the second wait at once.
        driver.log.clear();
        UseEntry("Download Event Table");
        WaitUntil([&] { return Logged("Download Error") || Saved("analytic_events"); }, 600);
    }
    // One row from each sheet: start and promo.
    ASSERT_EQ(table.listData.size(), 2u);
    EXPECT_EQ(table.GetDictEvent().at("promo"), "abc");
}

} // namespace
