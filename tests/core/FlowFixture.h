#pragma once

#include "core/flow/GameController.h"
#include "core/flow/GamePlayGroup.h"
#include "support/Journey.h"

namespace Vorn {

/// The real game with boards that only note what they are asked.
class FlowFixture : public Journey, public GameAccess {
protected:
    using Calls = std::vector<std::string>;

    struct NotingBoard : BoardGroup {
        explicit NotingBoard(Calls& notes) : calls(notes) {}

        void LocateGroup() override {}
        void SetNewLevel(int level) override { calls.push_back(fmt::format("{} {}", GetNode().Name(), level)); }
        void ClearCurrentLevel() override { calls.push_back("clear " + GetNode().Name()); }

        Calls& calls;
    };

    void StartWithNotingBoards() {
        Start();
        Wait(0.5);
        GamePlayGroup& gamePlay = GamePlay();
        gamePlay.zoomjam = gamePlay.GetNode().AddChild("road").Add<NotingBoard>(calls);
        gamePlay.driveOut = gamePlay.GetNode().AddChild("roundabout").Add<NotingBoard>(calls);
        gamePlay.unpuzzle = gamePlay.GetNode().AddChild("escape").Add<NotingBoard>(calls);
    }

    /// Tells the game controller alone, since the screens would look for a real board.
    static void Tell(std::string_view gameEvent, EventParam param = {}) {
        Controllers::Get<GameController>()->OnEventRaise(gameEvent, param);
    }

    /// Starts a saga level and gives what the boards were asked.
    Calls Play(int level) {
        PlayerData().level = level;
        Tell(EventList::GamePlay::NEW_GAME);
        return std::exchange(calls, {});
    }

    static void Win() { Tell(EventList::GamePlay::LEVEL_WIN); }

    Calls calls;
};

} // namespace Vorn
