#pragma once

#include "core/hub/Controller.h"
#include "engine/platform/Haptics.h"

#include <map>

namespace Vorn::Settings {

struct HapticPreset {
    std::string hapticID;
    HapticPattern presetType = HapticPattern::None;
    double readyTime = 0;
};

/// Plays the pattern if game time has reached `readyTime`, which then moves on by the cooldown.
void PlayWhenReady(HapticPattern pattern, double& readyTime, float cooldown);

/// Plays the vibrations of EventList::Haptic. An id without a preset plays nothing. The player's switch is the
/// engine's, so cooldowns run whether or not anything is felt.
class HapticController : public Controller<HapticController>, public IEventListener, public IEventAwake {
public:
    std::vector<HapticPreset> hapticPresets;

    void BehaviourAwake() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    void PlayHaptic(std::string_view hapticID, float cooldown = 0);
    /// Repeats the pattern, whatever its cooldown.
    void PlayHapticBeat(std::string_view hapticID, int beatCount, float delayBetweenBeat);
    void StopAllHaptic() { Haptics::Stop(); }
    /// The first preset with an id wins.
    void GenerateHapticTable();

protected:
    /// Nothing is felt while the game is in the background.
    void OnApplicationFocus(bool hasFocus) override { Haptics::SetFocus(hasFocus); }

private:
    std::map<std::string, HapticPreset, std::less<>> hapticTable;
};

} // namespace Vorn::Settings
