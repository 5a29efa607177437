#pragma once

#include "playtest/Driver.h"
#include "sdk/local/LocalSettings.h"

#include <map>

// The outside services, as a journey sees and steers them.

/// One line of a local service's journal. Parameters are in text form: "7", "0.5", "home".
struct SentEvent {
    std::string name;
    std::map<std::string, std::string> params;
    /// The parameters as they were written, in order.
    std::string json;

    /// "(absent)" when there is no such parameter.
    std::string operator[](const std::string& key) const { return params.contains(key) ? params.at(key) : "(absent)"; }
};

/// The lines of that kind which a local service ("analytics", "social", "attribution"...) has written, over all starts.
std::vector<SentEvent> ReadJournal(const std::string& service, std::string_view kind = "event");
/// The events of that name which the analytics service has received. It takes booleans as 1 and 0.
std::vector<SentEvent> SentEvents(std::string_view name);
/// The latest of them; fails the test when there is none.
SentEvent LastEvent(std::string_view name);
/// The names of all its events, in order.
std::vector<std::string> SentEventNames();

bool IsAdShowing();
/// Runs frames until both kinds of full-screen ad are loaded.
void WaitForAds(Playtest::Driver& driver);
/// Sits through the ad that is opening and leaves it by its main button. Fails when none opens.
void WatchAd(Playtest::Driver& driver);
/// Leaves the ad that is opening at once, which forfeits a reward. Fails when none opens.
void CloseAd(Playtest::Driver& driver);
/// Whether the house card is open, as an ad or as the tip that follows a level on which something was new.
bool IsCardShowing();
/// Leaves the card that is opening, ad or tip, by its close button. Fails when none opens.
void CloseCard(Playtest::Driver& driver);

/// Changes how the local services behave, now and at every later start.
void ChangeServices(Playtest::Driver& driver, const std::function<void(Sdk::Local::LocalSettings&)>& change);
/// Puts the player on that variant, counted from 0, of a test ("AB_20240621") from the next start on.
void ForceAbTest(Playtest::Driver& driver, const std::string& key, int variant);
