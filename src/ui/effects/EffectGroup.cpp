/*
 * Credits a reward and flies a burst of icons to its counter. ShowEffect adds the amount to the
 * profile and passes on to ShowEffectOnly, which requests the save, finishes a flight of the same
 * currency still under way and starts the new one with Fly. Arrive, called by the sequence or
 * early by a newer flight, announces the change and runs the callback. Each currency has its own
 * Flight, so gold and gems can be in the air together.
 */
#include "ui/effects/EffectGroup.h"

#include "core/audio/AudioController.h"
#include "core/haptics/HapticController.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Vorn {
namespace {

constexpr size_t ICON_COUNT = 10;
/// The burst's length as a share of the flight's.
constexpr float BURST_SHARE = 0.3f;
constexpr float ICON_INTERVAL = 0.02f;
constexpr int HAPTIC_BEATS = 6;
constexpr float HAPTIC_INTERVAL = 0.1f;

Vec3 RandomInsideUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * PI);
    // The root spreads the points evenly over the disc: a value of 0.25 gives a radius of 0.5, and
    // the circle inside it holds a quarter of the area.
    return Vec3(std::cos(angle), std::sin(angle), 0) * std::sqrt(Random::Value());
}

} // namespace

void EffectGroup::ShowEffect(EffectType type, int amount, Vec3 posFrom, Vec3 posTo, Action onFinish) {
    // Not through the setters: the counters must not move before the icons reach them.
    if (type == EffectType::Gold)
        PlayerData().gold = PlayerSecret::Credited(PlayerData().gold, amount);
    else if (type == EffectType::Gem)
        PlayerData().gem = PlayerSecret::Credited(PlayerData().gem, amount);
    ShowEffectOnly(type, posFrom, posTo, std::move(onFinish));
}

void EffectGroup::ShowEffectOnly(EffectType type, Vec3 posFrom, Vec3 posTo, Action onFinish) {
    // A reward from ShowEffect is already in the profile here, so the save can include it.
    RequestSave();
    Flight& flight = m_Flights[type];
    // The callback of a flight that is cut short may itself start another.
    while (flight.isAwaitingArrival)
        Arrive(type);
    // The old sequence would otherwise go on moving the shared icons and call Arrive for the new
    // flight.
    Tweens::Kill(TweenID(type));

    // Icons are made for the first flight and reused after that; Fly puts them back at the start.
    while (flight.icons.size() < ICON_COUNT)
        flight.icons.push_back(effectTemplates.at(static_cast<size_t>(type)).Instantiate(*parent));
    flight.isAwaitingArrival = true;
    flight.onFinish = std::move(onFinish);
    Fly(type, posFrom, posTo);
}

void EffectGroup::Fly(EffectType type, Vec3 posFrom, Vec3 posTo) {
    const float burstTime = timeFly * BURST_SHARE;
    const Sequence sequence = Tweens::NewSequence(*this).SetId(TweenID(type));
    float departure = burstTime;
    for (const Ref<Node>& icon : m_Flights[type].icons) {
        // With the default flight of 0.5 seconds the burst ends at 0.15, and the ten icons leave
        // between 0.17 and 0.35.
        departure += ICON_INTERVAL;
        icon->SetPosition(posFrom);
        icon->SetActive(true);
        const Vec3 scattered = posFrom + RandomInsideUnitCircle() * spawnRadius;
        sequence.Insert(0, Tweens::Move(*icon, scattered, burstTime).SetEase(Ease::InQuart))
            .Insert(departure, Tweens::Move(*icon, posTo, timeFly).SetEase(Ease::InQuart))
            .InsertCallback(departure + timeFly, [icon] { icon->SetActive(false); });
    }
    // Timed to the landing of the first icon, at 0.15 + 0.02 + 0.5 = 0.67 seconds by default; the
    // last lands at 0.85.
    sequence.InsertCallback(burstTime + ICON_INTERVAL + timeFly, [this, type] { Arrive(type); });
}

void EffectGroup::Arrive(EffectType type) {
    Flight& flight = m_Flights[type];
    // The flag and the callback are cleared before anything is called, since a callback may start
    // a new flight in this same entry, and clearing them later would wipe out its state.
    flight.isAwaitingArrival = false;
    const Action onFinish = std::exchange(flight.onFinish, {});
    if (type == EffectType::Gold) {
        GetAudioController().PlayAudio(EventList::Audio::CLAIM_GOLD, false);
        GetHapticController().PlayHapticBeat(EventList::Haptic::CLAIM_GOLD, HAPTIC_BEATS, HAPTIC_INTERVAL);
    }
    EventController::Notify(type == EffectType::Gold ? EventList::GamePlay::GOLD_CHANGE
                                                     : EventList::GamePlay::GEM_CHANGE);
    Invoke(onFinish);
}

std::string EffectGroup::TweenID(EffectType type) const {
    // Names both the currency and the group, so that killing one flight by its id leaves the
    // others alone.
    return fmt::format("Effect{}{}", type == EffectType::Gold ? "Gold" : "Gem", GetNode().InstanceId());
}

} // namespace Vorn
