#pragma once

#include "meta/home/ScreenHomeSaga.h"
#include "support/Journey.h"
#include "support/Services.h"
#include "ui/UIGroup.h"

/// A journey that begins on the home.
class HomeJourney : public Journey, public Vorn::GameAccess {
protected:
    using Journey::Journey;

    /// Starts as a returning player, after playtest commands that set the profile and the flags.
    void StartAt(int level, std::string_view setUp = {}) {
        Start();
        PlayerData().level = level;
        PlayerData().alreadyRated = true;
        Run(setUp);
        Restart();
        WaitForAds(driver);
    }

    static Vorn::ScreenHomeSaga& Home() { return *UI().GetScreenHomeSaga(); }
    static bool Shows(const Vorn::ScreenUI& screen) { return screen.IsShow(); }

    /// Wins the level that the start button leads to, and leaves the win screen for the home.
    void WinAndGoHome(int levels = 1) {
        using namespace Vorn;
        Tap("btnPlay");
        for (int i = 0; i < levels; i++) {
            if (i > 0)
                EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
            Run("wait 0.5\nsolve");
        }
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_CLEAR);
        UI().ShowScreen(Home());
    }

    /// Closes the interstitial, or the card on something new, if one comes before the screen.
    void WaitPastAdFor(const Vorn::ScreenUI& screen) {
        WaitUntil([&] { return Shows(screen) || IsCardShowing(); });
        if (IsCardShowing())
            CloseCard(driver);
        WaitUntil([&] { return Shows(screen); });
    }

    /// Taps the same spot on three frames running.
    void Hammer(std::string_view name) {
        WaitUntil([&] { return CanTap(name); });
        Wait(0.5);
        const Engine::Vec2 point = *Playtest::FindTap(name).point;
        for (int i = 0; i < 3; i++)
            Tap(point);
    }
};
