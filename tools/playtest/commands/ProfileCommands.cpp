/*
 * Defines the commands that change the player's profile, override flags of the game and start a
 * level, and adds the profile and the flags to the printed state. Names and JSON from the script
 * go through Write, which turns a JSON error into a Failure. Flags take a longer way: they are
 * queued on the driver and reach the scene through a controller that writes them.
 */
#include "core/config/DailyChallengeConfig.h"
#include "core/config/GameConfig.h"
#include "core/config/ShopConfig.h"
#include "core/flow/GamePlayGroup.h"
#include "core/hub/StaticObjectsContainer.h"
#include "playtest/Script.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using namespace Vorn;

void Write(Value record, const std::string& name, const std::string& json) {
    try {
        WriteMember(record, name, json);
    } catch (const JsonError& error) {
        throw Failure("{}", error.what());
    }
}

/// Writes its flags over those of the A/B test, before any controller hears of them.
class FlagOverrides : public Controller<FlagOverrides>, public IEventListener, public IEventStart {
public:
    // Written in this order, so of two entries for one flag the later wins.
    std::vector<std::pair<std::string, std::string>> flags;

    static FlagOverrides& InScene() {
        if (auto* found = Node::Root().GetInChildren<FlagOverrides>())
            return *found;
        const auto* container = Node::Root().GetInChildren<StaticObjectsContainer>();
        Node& node = container->staticControllersParent->AddChild("FlagOverrides");
        // First among its siblings, so that it comes ahead of the other controllers under that
        // parent.
        node.SetSiblingIndex(0);
        return node.Add<FlagOverrides>();
    }

    void BehaviourStart() override {
        for (const auto& [name, json] : flags)
            Write(GetGame(), name, json);
    }

    void OnEventRaise(std::string_view gameEvent, EventParam) override {
        // Applying the test sets flags again, so the overrides have to be written once more after
        // the start.
        if (gameEvent == EventList::GamePlay::APPLY_AB_TEST)
            BehaviourStart();
    }
};

void SetField(Driver& driver, Arguments& arguments) {
    driver.Game();
    const std::string name = arguments.Word();
    PlayerSecret& player = GameAccess::PlayerData();

    // A counter goes through its property, so that the screen follows.
    std::string propertyName = name;
    // "level" is looked up as "Level"; if there is no such property, the name is used as typed.
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    propertyName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    Write(player, Value(player).GetFields().FindProperty(propertyName) ? propertyName : name, arguments.Rest());
    GameAccess::RequestSave();
}

void OverrideFlag(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string json = arguments.Rest();
    if (driver.IsRunning()) {
        // Tried on a throwaway object, so that a wrong name or value fails at this line of the
        // script and not later, when the queue is run. The running game's flags stay as they are.
        Game trial;
        Write(trial, name, json);
    }
    // Captured by copy, as both strings are gone by the time this runs.
    driver.afterBuild.push_back([=] { FlagOverrides::InScene().flags.emplace_back(name, json); });
}

/// Does what the home screens would have done on the way to the level.
void PrepareProfile(GameMode mode, int level) {
    PlayerSecret& player = GameAccess::PlayerData();
    const GameConfig& config = GameAccess::Config();
    player.currentGameMode = mode;
    player.LevelOf(mode) = level;
    // A theme that is already stored is kept; one is chosen only where there is none.
    if (mode == GameMode::DailyChallenge && player.lastDailyChallengeTheme.empty())
        config.dailyChallengeConfig->SetDailyChallengeData();
    if (GameAccess::GetGame().isLevelUnlockCar && config.shopConfig->IsUnlockNewCar(player.level))
        ShopConfig::SetItemState(player.unlockedCarSkin, *config.shopConfig->GetCarData(player.level),
                                 ItemState::Unlocked);
}

void StartLevel(Driver& driver, Arguments& arguments) {
    driver.Game();
    const std::string name = arguments.Word();
    const std::optional<int> mode = EnumValue(EnumDeclaration(GameMode{}), name);
    if (!mode)
        throw Failure("the game has no mode \"{}\"", name);
    const int level = arguments.Integer();
    if (level < 1)
        throw Failure("levels count from 1");

    // Mode and level have been checked by now, so a bad argument leaves the level in play and the
    // profile untouched. The profile must be ready before NEW_GAME is raised, as the new level is
    // started from it.
    GameAccess::GamePlay().ClearCurrentLevel();
    PrepareProfile(static_cast<GameMode>(*mode), level);
    Guarded([] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME); });
    driver.Step();
}

const CommandGroup COMMANDS{
    {"set FIELD JSON", SetField},
    {"flag FIELD JSON", OverrideFlag},
    {"start MODE LEVEL", StartLevel},
};

const StateMember PROFILE("profile", [] { return ToJsonTree(GameAccess::PlayerData()); });
const StateMember FLAGS("flags", [] { return ToJsonTree(GameAccess::GetGame()); });

} // namespace
} // namespace Playtest
