#include "support/Services.h"

#include "core/store/SecurityPrefs.h"
#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "playtest/Sight.h"
#include "sdk/local/LocalSuite.h"
#include "services/ServicesController.h"
#include "services/abtest/ABTestController.h"

#include <nlohmann/json.hpp>

using namespace Engine;
using Playtest::Driver;
using Playtest::Failure;

namespace {

Sdk::Local::LocalSuite& Suite() {
    return Global<Sdk::Local::LocalSuite>();
}

// Works in two waits: up to 3 seconds for the ad or card to open, then for the button to take a
// tap. The second limit is the reward time plus one second, so a test that lengthens the ad
// through ChangeServices needs no change here. `isOpen` also picks the word in the failure
// message.
void TapWhenReady(Driver& driver, std::string_view name, bool (*isOpen)() = IsAdShowing) {
    if (!driver.RunUntil(isOpen, 3))
        throw Failure("no {} is showing", isOpen == IsAdShowing ? "ad" : "card");
    driver.RunUntil([&] { return static_cast<bool>(Playtest::FindTap(name)); }, Suite().settings.rewardSeconds + 1);
    driver.Tap(name);
}

} // namespace

std::vector<SentEvent> ReadJournal(const std::string& service, std::string_view kind) {
    std::vector<SentEvent> events;
    for (const std::string& text : Sdk::Local::Journal(service).Lines()) {
        const Json line = ParseJson(text);
        if (line["kind"].get<std::string>() != kind)
            continue;
        SentEvent& event = events.emplace_back(SentEvent{line["name"], {}, line["params"].dump()});
        // A string is taken as it is, because dumping it would add quotes: "home" stays home, and
        // the number 7 becomes "7". The map sorts by key, so the order as written survives only in
        // `json`.
        for (const auto& [key, value] : line["params"].items())
            event.params[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return events;
}

std::vector<SentEvent> SentEvents(std::string_view name) {
    std::vector<SentEvent> events = ReadJournal("analytics");
    std::erase_if(events, [&](const SentEvent& event) { return event.name != name; });
    return events;
}

SentEvent LastEvent(std::string_view name) {
    const std::vector<SentEvent> events = SentEvents(name);
    if (events.empty())
        throw Failure("no event {} was sent", name);
    return events.back();
}

std::vector<std::string> SentEventNames() {
    std::vector<std::string> names;
    for (const SentEvent& event : ReadJournal("analytics"))
        names.push_back(event.name);
    return names;
}

bool IsAdShowing() {
    return Suite().Mediation().Showing().has_value();
}

void WaitForAds(Driver& driver) {
    Vorn::ServicesController& services = Vorn::GameAccess::Services();
    if (!driver.RunUntil([&] { return services.IsRewardLoaded() && services.IsCanShowFullAds(); }, 5))
        throw Failure("the ads did not load");
}

void WatchAd(Driver& driver) {
    TapWhenReady(driver, "btnFinishAd");
}

void CloseAd(Driver& driver) {
    TapWhenReady(driver, "btnCloseAd");
}

bool IsCardShowing() {
    return !Playtest::FindNodes("adCard").empty();
}

void CloseCard(Driver& driver) {
    TapWhenReady(driver, "btnCloseAd", IsCardShowing);
}

void ChangeServices(Driver& driver, const std::function<void(Sdk::Local::LocalSettings&)>& change) {
    // The change is captured by value because it is called again after this function has returned.
    // Before the first start this queued call is the only one, as there are no running services to
    // change yet.
    driver.afterBuild.push_back([change] { change(Suite().settings); });
    if (driver.IsRunning())
        change(Suite().settings);
}

void ForceAbTest(Driver& driver, const std::string& key, int variant) {
    // Nothing is written now, so a game already running keeps its variant. At the next build the
    // test's key goes under FORCE_SET_KEY and the variant number under the key itself.
    driver.afterBuild.push_back([key, variant] {
        Vorn::SecurityPrefs::SetString(Vorn::ABTestController::FORCE_SET_KEY, key);
        Preferences::SetInt(key, variant);
    });
}
