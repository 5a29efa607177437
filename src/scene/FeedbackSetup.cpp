/*
 * Joins the ids of sounds and vibrations to what the player hears and feels. The first two
 * functions fill the controllers' tables, and the third makes the kit's clicks play through both
 * by id, so an id used there needs its entry in the tables.
 */
#include "scene/FeedbackSetup.h"

#include "core/audio/SettingUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "scene/kit/Feedback.h"

namespace Vorn {

void AddTracks(Settings::AudioController& audio) {
    for (std::string_view id : Settings::SettingUtils::GetAudioEvents()) {
        // This id stands for silence and gets no source.
        if (id == EventList::Audio::AUDIO_NONE)
            continue;
        const bool isMusic = id == EventList::Audio::BACKGROUND;
        auto& source = audio.GetNode().AddChild(std::string(id)).Add<AudioSource>();
        // "Audio.CAR_MOVE" is the clip "car_move".
        source.clip = AudioClip::Load(ToLower(id.substr(id.find('.') + 1)));
        source.group = isMusic ? MixerGroup::Music : MixerGroup::Sound;
        source.isLooping = isMusic;
        audio.tracks.push_back({std::string(id), source, source.clip});
    }
}

void AddPresets(Settings::HapticController& haptics) {
    using namespace EventList::Haptic;
    haptics.hapticPresets = {
        {CLICK_BUTTON_PLAY, HapticPattern::MediumImpact}, {CLICK_BUTTON_OTHER, HapticPattern::Selection},
        {CAR_MOVE, HapticPattern::LightImpact},           {CAR_CRASH, HapticPattern::HeavyImpact},
        {CLAIM_GOLD, HapticPattern::SoftImpact},
    };
}

void ConnectClicks(const Object& owner) {
    Global<Kit::Feedback>().onClick.Add(owner, [](Kit::Click click) {
        using namespace EventList;
        // Every click that is not Play takes the other pair of ids.
        const bool isPlay = click == Kit::Click::Play;
        GameAccess::GetAudioController().PlayAudio(isPlay ? Audio::CLICK_BUTTON_PLAY : Audio::CLICK_BUTTON_OTHER);
        GameAccess::GetHapticController().PlayHaptic(isPlay ? Haptic::CLICK_BUTTON_PLAY : Haptic::CLICK_BUTTON_OTHER);
    });
}

} // namespace Vorn
