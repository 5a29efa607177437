/*
 * Turns haptic ids into vibrations by looking them up in a table filled from the preset list. A
 * single vibration goes through a cooldown kept with its table entry, while a series of beats is
 * scheduled on a tween sequence. Until the awake step has filled the table, PlayHaptic and
 * PlayHapticBeat do nothing.
 */
#include "core/haptics/HapticController.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn::Settings {

// With a cooldown of 0.5, a call at 10.0 plays and sets the ready time to 10.5. A call at 10.3 is
// dropped and does not extend the wait.
void PlayWhenReady(HapticPattern pattern, double& readyTime, float cooldown) {
    if (Time::Now() < readyTime)
        return;
    Haptics::Play(pattern);
    readyTime = Time::Now() + cooldown;
}

void HapticController::BehaviourAwake() {
    Haptics::Initialise();
    GenerateHapticTable();
}

void HapticController::GenerateHapticTable() {
    // The table holds copies, so cooldowns advance there and not in hapticPresets. Running this
    // again adds new ids but leaves existing entries and their cooldowns alone.
    for (const HapticPreset& preset : hapticPresets)
        hapticTable.try_emplace(preset.hapticID, preset);
}

void HapticController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN)
        Services().PushEvent(
            TrackingEvent::SettingsStatus("vibration", PlayerData().VibrationOn(), PlayerData().changedVibration));
}

void HapticController::PlayHaptic(std::string_view hapticID, float cooldown) {
    if (const auto found = hapticTable.find(hapticID); found != hapticTable.end())
        PlayWhenReady(found->second.presetType, found->second.readyTime, cooldown);
}

void HapticController::PlayHapticBeat(std::string_view hapticID, int beatCount, float delayBetweenBeat) {
    const auto found = hapticTable.find(hapticID);
    if (found == hapticTable.end())
        return;
    // Three beats with a delay of 0.1 play at about 0, 0.1 and 0.2 seconds. The callback copies
    // the pattern, so it does not depend on the table entry later.
    Sequence beats = Tweens::NewSequence(*this);
    for (int beat = 0; beat < beatCount; ++beat) {
        if (beat > 0)
            beats.AppendInterval(delayBetweenBeat);
        beats.AppendCallback([pattern = found->second.presetType] { Haptics::Play(pattern); });
    }
}

} // namespace Vorn::Settings
