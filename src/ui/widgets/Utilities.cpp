/*
 * Gathers helpers for countdown texts, for pausing tweens on timer events, for projecting scene
 * points onto a canvas and for fading mask graphics. A countdown link is a component on the node
 * that holds a pause and a resume callback; both lead to SetCountdownState, which acts on tweens
 * by id. Removing the link takes both observers away before the component is destroyed.
 */
#include "ui/widgets/Utilities.h"

#include "core/hub/EventController.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include <map>

namespace Vorn {
namespace {

struct CachedTime : std::map<std::pair<int, TimeFormat>, std::string> {};

std::string TwoDigits(int number) {
    // The sign is written apart from the padded digits, so -5 becomes "-05"; padding the signed
    // number to two places would give "-5".
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

std::string CountdownText(int total, TimeFormat format) {
    // 90000 seconds are 25 hours, which the remainder turns into "01".
    const std::string hours = TwoDigits(total / 3600 % 24);
    const std::string minutes = TwoDigits(total / 60 % 60);
    const std::string seconds = TwoDigits(total % 60);
    switch (format) {
    case TimeFormat::FullTime: return fmt::format("{}h {}' {}''", hours, minutes, seconds);
    case TimeFormat::PlainSeconds: return std::to_string(total);
    case TimeFormat::MinutesSeconds: return fmt::format("{}:{}", minutes, seconds);
    case TimeFormat::HoursMinutesSeconds: return fmt::format("{}:{}:{}", hours, minutes, seconds);
    case TimeFormat::SpacedMinutesSeconds: return fmt::format("{} : {}", minutes, seconds);
    case TimeFormat::HoursMinutes: return fmt::format("{}h {}'", hours, minutes);
    case TimeFormat::HoursMinutesNumber: return fmt::format("{}:{}", hours, minutes);
    }
    throw std::out_of_range("format: Unsupported time format");
}

} // namespace

void ObserverCountdown::Initialize(Action pause, Action resume) {
    m_Pause = std::move(pause);
    m_Resume = std::move(resume);
}

const std::string& Utilities::GetCachedCountdownTime(int countdownTime, TimeFormat format) {
    CachedTime& cache = Global<CachedTime>();
    auto found = cache.find({countdownTime, format});
    if (found == cache.end())
        found = cache.emplace(std::pair(countdownTime, format), CountdownText(countdownTime, format)).first;
    // Entries of a std::map stay in place when others are added, so the returned reference
    // outlives later calls.
    return found->second;
}

void Utilities::AddObserverCountdown(Node& node, std::string_view tweenID) {
    auto callback = [&node, tweenID](bool pause) -> Action {
        // The id is copied into a string of its own, since the view's characters may be gone by
        // the time an event arrives.
        return [&node, pause, id = std::string(tweenID)] { SetCountdownState(node, pause, id); };
    };
    ObserverCountdown& link = node.Add<ObserverCountdown>();
    link.Initialize(callback(true), callback(false));
    EventController::AddObserver(EventList::GamePlay::PAUSE_TIMER, link, link.PauseDelegate());
    EventController::AddObserver(EventList::GamePlay::RESUME_TIMER, link, link.ResumeDelegate());
}

void Utilities::RemoveObserverCountdown(Node& node) {
    for (Component* component : node.Components()) {
        // A link that was removed earlier in this frame is still on the node, switched off.
        if (!dynamic_cast<ObserverCountdown*>(component) || !component->IsEnabled())
            continue;
        EventController::RemoveObserver(EventList::GamePlay::PAUSE_TIMER, *component);
        EventController::RemoveObserver(EventList::GamePlay::RESUME_TIMER, *component);
        // Switching it off marks it as removed, so that a second call in the same frame passes
        // over it.
        component->SetEnabled(false);
        component->DestroyComponent();
        // One call removes one link; a node that was given two needs two calls.
        return;
    }
}

void Utilities::SetCountdownState(const Node& node, bool pause, std::string_view tweenID) {
    // An inactive node ignores both events, so its tweens are neither paused nor resumed.
    if (node.IsActiveInHierarchy())
        (pause ? Tweens::Pause : Tweens::Play)(tweenID);
}

Vec2 Utilities::ConvertWorldToRectTransform(const Canvas& canvas, const Camera& cam, Vec3 worldPosition) {
    return RectTransform::Of(canvas.GetNode()).ScreenToLocal(Vec2(cam.WorldToScreenPoint(worldPosition)));
}

void Utilities::Smoothing(Graphic* graphic, float smooth) {
    if (!graphic)
        return;
    const float shown = graphic->GetColor().a * CanvasGroup::InheritedAlpha(graphic->GetNode());
    // Requiring a visible alpha also keeps the division below from dividing by 0.
    const bool isSmoothed = smooth > 0 && graphic->maskable && shown > 0;
    // Dividing by the shown alpha cancels the fading: with `smooth` 0.5 and a shown alpha of 0.5
    // the tint is 0.006 / 0.5 = 0.012, which leaves 0.006 on screen. When not smoothed, the tint
    // goes back to 1.
    const float alpha = isSmoothed ? (0.01f - 0.008f * std::min(smooth, 1.0f)) / shown : 1;
    graphic->SetTint(graphic->Tint().WithAlpha(Clamp01(alpha)));
}

} // namespace Vorn
