/*
 * Lists the ids by hand, so a new id in EventList must be added here too. Each call builds a fresh
 * vector of views onto the constants.
 */
#pragma once

#include "core/hub/EventList.h"

#include <string_view>
#include <vector>

/// The catalogues of sound and vibration ids as lists, in declared order.
namespace Vorn::Settings::SettingUtils {

// The using-directive stays inside the function because the audio and haptic namespaces share
// names such as CAR_MOVE, which would be ambiguous if both were open at once.
inline std::vector<std::string_view> GetAudioEvents() {
    using namespace EventList::Audio;
    return {AUDIO_NONE,   BACKGROUND,       CLICK_BUTTON_PLAY,  CLICK_BUTTON_OTHER, CLAIM_GOLD,
            CLAIM_TICKET, LUCKY_WHEEL_SPIN, LUCKY_WHEEL_REWARD, UNLOCK_NEW_CAR,     UNLOCK_NEW_TRAIL,
            CAR_MOVE,     CAR_CRASH,        PEDESTRIAN_CRASH,   HELPER_HINT};
}

inline std::vector<std::string_view> GetHapticEvents() {
    using namespace EventList::Haptic;
    return {HAPTIC_NONE, CLICK_BUTTON_PLAY, CLICK_BUTTON_OTHER, CAR_MOVE, CAR_CRASH, CLAIM_GOLD};
}

} // namespace Vorn::Settings::SettingUtils
