#pragma once

#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/Journey.h"
#include "support/Services.h"

/// The whole game, with an ear on the event hub and a hand on the services' configuration.
class ServicesTest : public Journey, public Vorn::GameAccess {
protected:
    /// Every event raised so far, over all starts.
    std::vector<std::string> raised;

    explicit ServicesTest(const Engine::ScriptedSettings& settings = {}) : Journey(settings) {
        driver.afterBuild.push_back(
            [this] { Find<Vorn::EventController>().GetNode().AddChild("Ear").Add<Ear>(raised); });
    }

    /// Applies from the next start on.
    void Configure(const std::function<void(Vorn::ServicesConfig&)>& change) {
        driver.afterBuild.push_back([change] { change(*Find<Vorn::ServicesController>().config); });
    }

    /// Starts or restarts the game, and lets the start-up chain run to its end.
    void Boot() {
        driver.IsRunning() ? Restart() : Start();
        Wait(0.25);
    }

    long Raised(std::string_view gameEvent) const { return std::ranges::count(raised, gameEvent); }

    template <class T>
    static T& Find() {
        return *Engine::Node::Root().GetInChildren<T>(true);
    }

private:
    struct Ear : Engine::Component, Vorn::IEventListener {
        std::vector<std::string>& heard;

        explicit Ear(std::vector<std::string>& list) : heard(list) {}
        bool IsActive() const override { return true; }
        void OnEventRaise(std::string_view gameEvent, Vorn::EventParam) override { heard.emplace_back(gameEvent); }
    };
};
