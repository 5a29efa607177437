#pragma once

#include "core/flow/GamePlayGroup.h"
#include "support/Journey.h"
#include "support/Services.h"
#include "ui/UIGroup.h"
#include "ui/level/ScreenInGame.h"
#include "zoomjam/ZoomjamData.h"
#include "zoomjam/ZoomjamGroup.h"
#include "zoomjam/rules/CarsController.h"

/// A journey that begins inside a level, past its notices.
class LevelJourney : public Journey, public Vorn::GameAccess {
protected:
    /// Starts the game with those of its flags changed: "hasGemShop false".
    void StartWith(std::initializer_list<std::string_view> flags = {}) {
        if (!driver.IsRunning())
            Start();
        for (const std::string_view flag : flags)
            Run(fmt::format("flag {}", flag));
        Restart();
        WaitForAds(driver);
        PlayerData().alreadyRated = true;
    }

    /// "ChallengeHard 6"
    void Play(std::string_view modeAndLevel) {
        Run(fmt::format("start {}", modeAndLevel));
        Wait(0.5);
    }

    static int CarsIn() { return Vorn::Zoomjam::CarsController::GetCountCarIn(); }
    static bool Shows(const Vorn::ScreenUI& screen) { return screen.IsShow(); }

    /// "normal free": the play mode and the cost that the helper's last use was reported with.
    static std::string LastUse(std::string_view helper) {
        const auto uses = SentEvents(fmt::format("use_helper_{}", helper));
        return uses.empty() ? "" : uses.back()["play_mode"] + " " + uses.back()["cost_type"];
    }
};
