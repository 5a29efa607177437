/*
 * Turns requests for sounds into jobs and carries them out on audio sources. A request becomes an
 * AudioJob, and AddJob finds its track, ends fades on the same source, applies the action and
 * starts a new fade if one is asked for. The track table must be filled first, which
 * BehaviourAwake does before BehaviourStart starts the music. Loudness is kept in two places:
 * fades move the volume of a source, while the player's switches move the mixer.
 */
#include "core/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "services/ServicesController.h"
#include "services/tracking/TrackingEvents.h"

namespace Vorn::Settings {
namespace {

constexpr float FADE_SECONDS = 1;

float Decibels(bool isOn) {
    return isOn ? 0 : AudioMixer::SILENT_DECIBELS;
}

void StartTrack(const AudioJob& job, AudioTrack& track) {
    if (job.cooldown > 0) {
        // With a cooldown of 0.5, a start at 10.0 sets readyTime to 10.5: a request at 10.3 is
        // dropped and one at 10.5 plays. A start without a cooldown neither checks this time nor
        // moves it.
        if (Time::Now() < track.readyTime)
            return;
        track.readyTime = Time::Now() + job.cooldown;
    }
    if (job.delay > 0)
        track.source->PlayDelayed(job.delay);
    else
        track.source->Play();
}

void Apply(const AudioJob& job, AudioTrack& track) {
    AudioSource& source = *track.source;
    // Tracks may share a source, so the clip of this one is put in place before the action.
    source.clip = track.clip;
    switch (job.action) {
    case AudioAction::Start: StartTrack(job, track); break;
    case AudioAction::Pause: source.Pause(); break;
    case AudioAction::Stop:
        // A fading stop leaves the source running here, since stopping now would cut the sound
        // before its ramp. Fade stops it at the end.
        if (!job.fade)
            source.Stop();
        break;
    case AudioAction::Restart:
        source.Stop();
        source.Play();
        break;
    }
}

// Sets the volume outright, whatever it was before: a quarter of a second in, it is 0.75 on the
// way out and 0.25 on the way in.
Routine Fade(Ref<AudioSource> source, bool isOut) {
    for (float elapsed = 0; elapsed <= FADE_SECONDS; elapsed += Time::Delta()) {
        const float progress = elapsed / FADE_SECONDS;
        source->SetVolume(isOut ? 1 - progress : progress);
        co_await Wait::NextFrame();
    }
    // The loop seldom lands on exactly one second. With frames of 0.3 seconds the last step inside
    // it is at 0.9, so the end value has to be set here.
    source->SetVolume(isOut ? 0 : 1);
    if (isOut)
        source->Stop();
}

} // namespace

void AudioController::BehaviourStart() {
    // The switches reach the mixer before the music starts, so a player who turned music off
    // doesn't hear its first moment.
    SetAudioState();
    PlayAudio(EventList::Audio::BACKGROUND, false);
}

void AudioController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventList::GamePlay::UPDATE_AUDIO_SETTINGS) {
        SetAudioState();
    } else if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        const PlayerSecret& player = PlayerData();
        Services().PushEvent(TrackingEvent::SettingsStatus("sound", player.soundOn, player.changedSound));
        Services().PushEvent(TrackingEvent::SettingsStatus("music", player.musicOn, player.changedMusic));
    }
}

void AudioController::Configure(const std::vector<AudioTrack>& newTracks) {
    // The table holds its own copies, so the readyTime that cooldowns use changes there and not in
    // the list passed in.
    for (const AudioTrack& track : newTracks)
        m_AudioTable.try_emplace(track.id, track);
}

void AudioController::Dispose() {
    for (const auto& [id, routine] : m_JobTable)
        routine.Stop();
}

void AudioController::PlayAudio(std::string_view id, bool canReplayWhilePlaying, float cooldown, float delay,
                                bool fade) {
    if (canReplayWhilePlaying || !IsPlaying(id))
        AddJob({AudioAction::Start, std::string(id), cooldown, delay, fade});
}

void AudioController::PauseAudio(std::string_view id, float cooldown, float delay, bool fade) {
    AddJob({AudioAction::Pause, std::string(id), cooldown, delay, fade});
}

void AudioController::StopAudio(std::string_view id, float cooldown, float delay, bool fade) {
    if (IsPlaying(id))
        AddJob({AudioAction::Stop, std::string(id), cooldown, delay, fade});
}

void AudioController::RestartAudio(std::string_view id, float cooldown, float delay, bool fade) {
    AddJob({AudioAction::Restart, std::string(id), cooldown, delay, fade});
}

void AudioController::AddJob(const AudioJob& job) {
    AudioTrack* track = GetAudioTrack(job.id);
    if (!track)
        return;
    // This must come before the action. An earlier fade-out left running would keep lowering the
    // volume of the new sound and then stop it.
    RemoveConflictingJobs(*track);
    Apply(job, *track);
    if (job.fade)
        m_JobTable[job.id] = StartRoutine(Fade(track->source, job.action == AudioAction::Stop));
}

void AudioController::RemoveConflictingJobs(const AudioTrack& track) {
    // The lookup can't give null: AddJob enters an id only after finding its track, and tracks are
    // not removed from the table. Entries of finished fades stay until the same id fades again.
    for (const auto& [id, routine] : m_JobTable)
        if (GetAudioTrack(id)->source.Get() == track.source.Get())
            routine.Stop();
}

void AudioController::PlayExpandableAudio(std::string_view id) {
    const AudioTrack* track = GetAudioTrack(id);
    if (!track)
        return;
    // A copy is reused once it is idle and holds the same clip; otherwise the pool grows by one.
    // Three overlapping plays of a clip make three copies, which later plays share. Copies bypass
    // the jobs, so cooldowns, fades and StopAudio don't reach them.
    for (AudioSource* copy : m_ExpandableListAudio)
        if (!copy->IsPlaying() && copy->clip == track->clip)
            return copy->Play();
    AudioSource& copy = track->source->CopyUnder(GetNode());
    m_ExpandableListAudio.push_back(copy);
    copy.clip = track->clip;
    copy.Play();
}

// Asks the source and not the clip, so an id also counts as playing while another id sounds on the
// same source.
bool AudioController::IsPlaying(std::string_view id) {
    const AudioTrack* track = GetAudioTrack(id);
    return track && track->source->IsPlaying();
}

AudioTrack* AudioController::GetAudioTrack(std::string_view id) {
    const auto found = m_AudioTable.find(id);
    return found == m_AudioTable.end() ? nullptr : &found->second;
}

const AudioClip* AudioController::GetAudioClipFromAudioTrack(std::string_view id, const AudioTrack& track) {
    return track.id == id ? track.clip : nullptr;
}

void AudioController::SetMusicToggle(bool value, bool isOnlySave) {
    PlayerData().musicOn = value;
    if (!isOnlySave)
        SetVolumeValue(MIXER_MUSIC, Decibels(value));
}

void AudioController::SetSoundToggle(bool value, bool isOnlySave) {
    PlayerData().soundOn = value;
    if (!isOnlySave)
        SetVolumeValue(MIXER_SOUND, Decibels(value));
}

void AudioController::SetAudioState() {
    SetMusicToggle(PlayerData().musicOn);
    SetSoundToggle(PlayerData().soundOn);
}

// Leaves the profile's switches as they are, so SetAudioState can bring back the player's choice
// afterwards.
void AudioController::MuteAll() {
    SetVolumeValue(MIXER_MUSIC, Decibels(false));
    SetVolumeValue(MIXER_SOUND, Decibels(false));
}

void AudioController::SetVolumeValue(std::string_view volumeName, float decibels) {
    AudioMixer::SetVolume(volumeName, decibels);
}

} // namespace Vorn::Settings
