/*
 * Lets a test play the game as a person would, by finding things on screen by name, tapping them
 * and waiting for text. Frames are run by the driver, so a wait moves the game on instead of
 * blocking it. When a wait fails, the exception quotes the texts on screen to show where the
 * journey got stuck.
 */
#include "support/Journey.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/TapGuard.h"
#include "engine/scene/Time.h"
#include "playtest/Script.h"
#include "support/Contains.h"

#include <fmt/format.h>

using Playtest::Failure;

Journey::Journey(const Engine::ScriptedSettings& settings) : driver(settings) {}

void Journey::TearDown() {
    driver.Quit();
}

void Journey::Run(std::string_view script) {
    Playtest::RunScript(driver, script);
}

void Journey::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    if (!driver.RunUntil(condition, limitSeconds))
        throw Failure("waited {} s in vain; the screen reads: {}", limitSeconds, fmt::join(Texts(), " | "));
}

void Journey::WaitFor(std::string_view text, double limitSeconds) {
    if (!driver.RunUntil([&] { return Sees(text); }, limitSeconds))
        throw Failure("\"{}\" never showed; the screen reads: {}", text, fmt::join(Texts(), " | "));
}

void Journey::Tap(std::string_view name) {
    constexpr double PATIENCE_SECONDS = 5;
    constexpr float REST_PIXELS = 1;
    std::optional<Engine::Vec2> point;
    // Compares the target's place with the one from the look before. The first look has nothing to
    // compare with, so at least two are needed, and a target that vanishes starts the comparison
    // over.
    const auto isAtRest = [&] {
        const auto before = std::exchange(point, Playtest::FindTap(name).point);
        return before && point && glm::distance(*before, *point) < REST_PIXELS;
    };
    // The result is ignored on purpose: after 5 seconds the tap is tried even if the target still
    // moves.
    driver.RunUntil(isAtRest, PATIENCE_SECONDS);
    driver.Tap(name);
}

bool Journey::CanTap(std::string_view name) {
    // A control that is held back for a moment gets time to become free before the verdict.
    driver.RunUntil([&] { return !Playtest::FindTap(name).isHeldBack; }, Playtest::MOST_SHOWING_SECONDS);
    return static_cast<bool>(Playtest::FindTap(name));
}

Engine::Vec2 Journey::PlaceOf(std::string_view name) {
    const std::vector<Engine::Node*> nodes = Playtest::FindNodes(name);
    if (nodes.empty())
        throw Failure("nothing named \"{}\" is shown", name);
    return Engine::RectTransform::Of(*nodes.front()).ScreenRect().Center();
}

void Journey::KeepTappingOnArrival(std::string_view name) {
    // The last press lands two frames after the test, and must fall short of the guard's time.
    const double until = Engine::Time::RealNow() + Engine::TapGuard::SEEN_SECONDS - 3 * Playtest::Driver::FRAME;
    // The place is looked up again for each tap, so this throws if the node disappears.
    while (Engine::Time::RealNow() < until)
        Tap(PlaceOf(name));
}

void Journey::KeepTappingThrough(Engine::Vec2 point, const std::function<bool()>& hasOpened, double seconds,
                                 double every) {
    constexpr double LIMIT_SECONDS = 10;
    double until = Engine::Time::RealNow() + LIMIT_SECONDS;
    bool isOpen = false;
    while (Engine::Time::RealNow() < until) {
        const double pressedAt = Engine::Time::RealNow();
        Tap(point);
        // The interval counts from the press, so the time taken by the tap is part of it.
        driver.RunUntil([&] { return Engine::Time::RealNow() >= pressedAt + every; }, every);
        if (!isOpen && hasOpened()) {
            isOpen = true;
            // The opening replaces the limit. If it is seen after 3 s and seconds is 2, the
            // tapping ends at about 5 s, not at 10.
            until = Engine::Time::RealNow() + seconds;
        }
    }
    if (!isOpen)
        throw Failure("what was awaited never opened; the screen reads: {}", fmt::join(Texts(), " | "));
}

bool Journey::Sees(std::string_view text) {
    return AnyContains(Texts(), text);
}

bool Journey::Overlap(std::string_view name, std::string_view other) {
    // What is drawn of the node and of everything shown under it, such as an icon that stands out of its plate.
    const auto drawnRect = [](std::string_view it) {
        const auto nodes = Playtest::FindNodes(it);
        if (nodes.empty())
            throw std::runtime_error(fmt::format("{} is not shown", it));
        std::optional<Engine::Rect> box;
        for (const Engine::Graphic* graphic : nodes[0]->GetAllInChildren<Engine::Graphic>()) {
            const Engine::Rect rect = Engine::RectTransform::Of(graphic->GetNode()).ScreenRect();
            // Grows the box to hold both: corners (0,0)-(10,10) and (8,8)-(14,12) give
            // (0,0)-(14,12).
            box = box ? Engine::Rect::FromCorners(glm::min(box->Min(), rect.Min()), glm::max(box->Max(), rect.Max()))
                      : rect;
        }
        // A node with no graphics counts with its own rectangle.
        return box.value_or(Engine::RectTransform::Of(*nodes[0]).ScreenRect());
    };
    return drawnRect(name).Overlaps(drawnRect(other));
}

bool Journey::Logged(std::string_view text) const {
    return AnyContains(driver.log, text);
}
