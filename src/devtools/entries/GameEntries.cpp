/*
 * Fills the console with entries that change the player's data, raise game events or reset
 * progress. AddGameEntries registers them through small helpers, which wrap a plain action, or one
 * taking a number, into the callback that the console expects. The actions run later, when an
 * entry is used, and look the player up at that moment. Where a screen shows the changed data, the
 * action also tells that screen to refresh. LastLevelOf shares its limits with the entries.
 */
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "devtools/CheatCodeController.h"
#include "devtools/console/CheatCode.h"
#include "devtools/entries/Entries.h"
#include "engine/base/Json.h"
#include "meta/daily/ScreenDailyChallenge.h"
#include "meta/giftbox/ScreenHomeGiftBox.h"
#include "meta/home/ScreenHomeSaga.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "services/abtest/UserVersionData.h"
#include "services/ads/placements/BannerAdsUI.h"
#include "ui/UIGroup.h"

#include <numeric>

using namespace VornModules;

namespace Vorn::Entries {
namespace {

constexpr int LAST_CHALLENGE_LEVEL = CHALLENGE_LEVELS;
constexpr int LAST_DAILY_LEVEL = 3;

// Looked up at each use instead of being kept by the callbacks, which run long after they were
// registered.
PlayerSecret& Player() {
    return GameAccess::PlayerData();
}

void AddButton(CheatCode& console, std::string text, Action action) {
    console.AddCheatCodeButton(std::move(text), [action](auto&) { action(); });
}

// The text is turned into a number when the button is pressed. If that throws, the action has not
// started and nothing is changed. `initial` is just the text that the field starts with.
void AddNumber(CheatCode& console, std::string text, std::function<void(int)> action, int initial = 0) {
    console.AddCheatCodeButtonWithInput(std::move(text),
                                        [action](CheatCodeParam& entry) { action(entry.Input().AsInt()); },
                                        {{std::to_string(initial)}});
}

// The field starts with the level as it is at registration and does not follow later progress.
void AddLevelJump(CheatCode& console, const char* text, GameMode mode) {
    const auto jump = [mode](int level) {
        // Mode and level are both stored before the event is raised, so that its listeners find
        // the new values.
        Player().currentGameMode = mode;
        // Only the daily challenge is limited: 7 becomes 3 and 0 becomes 1. The other modes take
        // the number as typed.
        Player().LevelOf(mode) = mode == GameMode::DailyChallenge ? std::clamp(level, 1, LAST_DAILY_LEVEL) : level;
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    };
    AddNumber(console, text, jump, Player().LevelOf(mode));
}

// Adds in 64 bits and then limits the result, because overflow of an int is undefined: INT_MAX
// plus 1 stays INT_MAX.
int SaturatedSum(int first, int second) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{first} + second, INT_MIN, INT_MAX));
}

// The getter and setter are member pointers, so one helper serves each of the currencies and
// helpers. The balance is read when the button is pressed, and Credited works out the new one from
// it.
void AddGrant(CheatCode& console, const char* text, int (PlayerSecret::*get)() const, void (PlayerSecret::*set)(int)) {
    AddNumber(console, text, [=](int amount) { (Player().*set)(PlayerSecret::Credited((Player().*get)(), amount)); });
}

// A negative amount takes pieces away. The display is told to update after the new number is
// stored, since it would otherwise be set from the old one.
void AddGiftBoxPieces(int amount) {
    Player().SetJigsawPiecesSagaMap(SaturatedSum(Player().JigsawPiecesSagaMap(), amount));
    GameAccess::UI().GetScreenHomeSaga()->screenHomeGiftBox->SetGiftBoxPiecesDisplay();
}

// Goes further than the entry that just quits the streak, by clearing the number of races passed
// as well.
void HardResetWinStreak() {
    GameAccess::GetGamePlayData().QuitWinStreak();
    Player().totalRacePassed = 0;
}

// Raises the count and puts the day's progress back to its start: level 1, nothing completed, gift
// box unclaimed. The screen is reset last, when the data it belongs to is in place.
void AddDailyChallengeCount() {
    PlayerSecret& player = Player();
    ++player.dailyChallengeCount;
    player.lastLogInDay = 0;
    player.levelDailyChallenge = 1;
    player.giftBoxDailyChallengeClaimed = false;
    player.completedDailyChallenge = false;
    player.completedDailyChallengeIndex.clear();
    GameAccess::UI().GetScreenDailyChallenge()->ResetDailyData();
}

void ToggleNoAds(CheatCodeParam& entry) {
    auto& data = Pool::Get<ServiceData>();
    // Worked out once, before the services are told, so that services, banners, reward flag and
    // caption all get the same value.
    const bool isNoAds = !data.isNoAds;
    GameAccess::Services().ActiveNoAds(isNoAds);
    // The banners' nodes are switched off, not removed, so the next toggle can switch them on
    // again.
    for (BannerAdsUI* placeholder : GameAccess::UI().GetNode().GetAllInChildren<BannerAdsUI>(true))
        placeholder->GetNode().SetActive(!isNoAds);
    data.isNoAdsReward = isNoAds;
    // Replaces the text that the entry was registered with, so from now on the console's search
    // has to match "NoAds: True" or "NoAds: False".
    entry.buttonText = fmt::format("NoAds: {}", TrueOrFalse(isNoAds));
}

// Keeps the list free of duplicates, so an unlock entry can be used repeatedly without the list
// growing.
void Own(std::vector<int>& ownedList, int id) {
    if (std::ranges::count(ownedList, id) == 0)
        ownedList.push_back(id);
}

void UnlockCars() {
    // Cars without the random-unlock flag are passed over, whereas UnlockTrails takes all trails.
    for (const CarData& car : GameAccess::Config().shopConfig->carItemData)
        if (car.isUnlockedRandom)
            Own(Player().unlockedCarSkin, car.id);
}

void UnlockTrails() {
    for (const ItemData& trail : GameAccess::Config().shopConfig->trailItemData)
        Own(Player().unlockedTrail, trail.id);
}

// Writes the same list of levels as unlocked, played and completed. A level of 3 with `isComplete`
// gives 1, 2, 3; without it the list is empty, which clears all three. A mode other than
// ChallengeHard writes the crazy lists, so call it with the two challenge modes only.
void AdjustChallengeData(GameMode mode, int level, bool isComplete) {
    std::vector<int> levels(isComplete ? level : 0);
    std::iota(levels.begin(), levels.end(), 1);
    PlayerSecret& player = Player();
    player.LevelOf(mode) = level;
    if (mode == GameMode::ChallengeHard)
        player.unlockedChallengeHard = player.playedChallengeHard = player.completedChallengeHard = levels;
    else
        player.unlockedChallengeCrazy = player.playedChallengeCrazy = player.completedChallengeCrazy = levels;
}

void AddChallengeEntries(CheatCode& console, const char* verb, int level, bool isComplete) {
    // The callback copies mode, level and flag, as they are gone by the time the button is
    // pressed.
    for (const GameMode mode : {GameMode::ChallengeHard, GameMode::ChallengeCrazy})
        AddButton(console,
                  fmt::format("{} {} Challenge Levels", verb, mode == GameMode::ChallengeHard ? "Hard" : "Crazy"),
                  [=] { AdjustChallengeData(mode, level, isComplete); });
}

void ShowUserVersion() {
    for (const UserVersion& version : Pool::Get<UserVersionData>().listInfo)
        Log::Error("{}", ToJson(version));
}

} // namespace

// The player's data has to be available already, because the level jumps read their starting
// numbers from it here.
void AddGameEntries(CheatCode& console) {
    AddButton(console, "RESET Player Data!!!!!", CheatCode::ResetPlayerData);
    AddButton(console, "RESET Player Data but same AB test", CheatCode::ResetPlayerDataWithoutChangeAb);

    AddLevelJump(console, "Set Level", GameMode::Normal);
    AddLevelJump(console, "Set Level Unpuzzle", GameMode::Escape);
    AddLevelJump(console, "Set Level Hard", GameMode::ChallengeHard);
    AddLevelJump(console, "Set Level Crazy", GameMode::ChallengeCrazy);
    AddLevelJump(console, "Set Level Rescue", GameMode::Rescue);
    AddLevelJump(console, "Set Level Daily Challenge", GameMode::DailyChallenge);

    AddGrant(console, "Add Gold", &PlayerSecret::Gold, &PlayerSecret::SetGold);
    AddGrant(console, "Add Ticket", &PlayerSecret::Ticket, &PlayerSecret::SetTicket);
    AddGrant(console, "Add Gem", &PlayerSecret::Gem, &PlayerSecret::SetGem);
    AddGrant(console, "Add Helper Helicopter", &PlayerSecret::HelperHelicopterAmount,
             &PlayerSecret::SetHelperHelicopterAmount);
    AddGrant(console, "Add Helper Hint", &PlayerSecret::HelperHintAmount, &PlayerSecret::SetHelperHintAmount);
    AddNumber(console, "Add GiftBox Saga Map Pieces", AddGiftBoxPieces);

    AddNumber(console, "Set Time Countdown", CheatCodeController::SetTimeCountdown);
    AddNumber(console, "Set Time Countdown Train", CheatCodeController::SetTimeCountdownTrain);
    AddNumber(console, "Set Total Race Passed", [](int races) { Player().totalRacePassed = races; });
    AddButton(console, "Reset Current Win Streak Progress", [] { GameAccess::GetGamePlayData().QuitWinStreak(); });
    AddButton(console, "Hard Reset Win Streak", HardResetWinStreak);
    AddButton(console, "Add Daily Challenge Count", AddDailyChallengeCount);
    AddButton(console, "Set LEVEL_WIN", [] { EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN); });
    AddButton(console, "Set LEVEL_LOSE", [] { EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE); });

    console.AddCheatCodeButton("Toggle NoAds", ToggleNoAds);
    AddButton(console, "Unlock All Car In Shop", UnlockCars);
    AddButton(console, "Unlock All Trail In Shop", UnlockTrails);
    AddChallengeEntries(console, "Reset", 1, false);
    // Uses the same limit that LastLevelOf gives for these modes, so the two cannot drift apart.
    AddChallengeEntries(console, "Complete All", LAST_CHALLENGE_LEVEL, true);
    AddButton(console, "Show User Version", ShowUserVersion);
}

int LastLevelOf(GameMode mode) {
    if (mode == GameMode::ChallengeHard || mode == GameMode::ChallengeCrazy)
        return LAST_CHALLENGE_LEVEL;
    return mode == GameMode::DailyChallenge ? LAST_DAILY_LEVEL : INT_MAX;
}

} // namespace Vorn::Entries
