#pragma once

#include "core/hub/Controller.h"
#include "engine/scene/Routine.h"

#include <map>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Vorn::Settings {

enum class AudioAction { Start, Pause, Stop, Restart };

struct AudioJob {
    AudioAction action = AudioAction::Start;
    std::string id;
    /// Above 0, further starts with a cooldown are refused for this many seconds of game time.
    float cooldown = 0;
    float delay = 0;
    /// Ramps the volume over one second: down for a stop, up for anything else.
    bool fade = false;
};

struct AudioTrack {
    std::string id;
    Ref<AudioSource> source;
    const AudioClip* clip = nullptr;
    double readyTime = 0;
};

/// The game's one sound player. It plays the ids of EventList::Audio and keeps the player's two switches. A request for
/// an id without a track does nothing.
class AudioController : public Controller<AudioController>,
                        public IEventListener,
                        public IEventAwake,
                        public IEventStart {
public:
    static constexpr char MIXER_MUSIC[] = "Music";
    static constexpr char MIXER_SOUND[] = "Sound";

    std::vector<AudioTrack> tracks;

    void BehaviourAwake() override { Configure(tracks); }
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// Adds the tracks; the first with an id wins.
    void Configure(const std::vector<AudioTrack>& newTracks);
    /// Stops every fade.
    void Dispose();

    void PlayAudio(std::string_view id, bool canReplayWhilePlaying = true, float cooldown = 0, float delay = 0,
                   bool fade = false);
    void PauseAudio(std::string_view id, float cooldown = 0, float delay = 0, bool fade = false);
    void StopAudio(std::string_view id, float cooldown = 0, float delay = 0, bool fade = false);
    void RestartAudio(std::string_view id, float cooldown = 0, float delay = 0, bool fade = false);
    /// Takes the place of the job that is running on the same source, and acts at once.
    void AddJob(const AudioJob& job);
    /// Plays on an idle copy of the track's source, so that the sound can overlap itself.
    void PlayExpandableAudio(std::string_view id);

    bool IsPlaying(std::string_view id);
    AudioTrack* GetAudioTrack(std::string_view id);
    static const AudioClip* GetAudioClipFromAudioTrack(std::string_view id, const AudioTrack& track);

    /// These write the profile without saving it and, unless isOnlySave is set, the mixer.
    void SetMusicToggle(bool value, bool isOnlySave = false);
    void SetSoundToggle(bool value, bool isOnlySave = false);
    /// Applies the profile's switches to the mixer.
    void SetAudioState();
    void MuteAll();
    void SetVolumeValue(std::string_view volumeName, float decibels);

private:
    void RemoveConflictingJobs(const AudioTrack& track);

    std::map<std::string, AudioTrack, std::less<>> m_AudioTable;
    std::map<std::string, RoutineHandle> m_JobTable;
    std::vector<Ref<AudioSource>> m_ExpandableListAudio;
};

} // namespace Vorn::Settings
