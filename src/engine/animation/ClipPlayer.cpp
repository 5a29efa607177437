/*
 * Advances the clips of each track and lays them over the nodes. Begin puts a clip on a track,
 * whether it comes from Replace or from the waiting list; Update then moves its time on, reports
 * events and hands over to the next entry. Listeners may change a track in the middle of this, so
 * each start or clear raises the track's generation, and a step stops when it sees another number.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/ClipFile.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace Engine {

ClipPlayer::ClipPlayer(std::string_view file) : m_File(file), m_Clips(LoadClipSet(file)) {}

std::string_view ClipPlayer::Current(int track) const {
    const Clip* clip = m_Tracks.at(track).current.clip;
    return clip ? clip->name : std::string_view();
}

const Clip& ClipPlayer::ClipNamed(std::string_view name) const {
    const Clip* clip = m_Clips.FindClip(name);
    if (!clip)
        ThrowMissing(name);
    return *clip;
}

void ClipPlayer::ThrowMissing(std::string_view name) const {
    throw AssetError(ClipSetPath(m_File), fmt::format("there is nothing named {}", name));
}

void ClipPlayer::Replace(int track, const Clip& clip, bool loops, float phase) {
    // This comes before Begin, because a listener of onStart may enqueue clips, and those must
    // stay.
    m_Tracks.at(track).waiting.clear();
    Begin(m_Tracks[track], {&clip, loops}, Clamp01(phase) * clip.duration);
}

void ClipPlayer::Enqueue(int track, const Clip& clip, bool loops, float delay) {
    // A clip that has ended is still current, so the new one waits behind it.
    if (m_Tracks.at(track).current.clip)
        m_Tracks[track].waiting.push_back({&clip, loops, delay});
    else
        Replace(track, clip, loops);
}

void ClipPlayer::Clear(int index) {
    Track& track = m_Tracks.at(index);
    ++track.generation;
    track.current = {};
    track.waiting.clear();
    track.pose.LetGo();
}

void ClipPlayer::ChangeSetupPose(const std::function<void()>& change) {
    // All tracks let go before the change and take hold after it, so that no pose is taken for
    // part of the setup. Times and generations stay, and no signal is sent.
    for (Track& track : m_Tracks)
        track.pose.LetGo();
    change();
    for (Track& track : m_Tracks) {
        if (!track.current.clip)
            continue;
        track.pose.TakeHold(GetNode(), m_Clips, *track.current.clip);
        track.pose.Apply(track.time);
    }
}

void ClipPlayer::Update() {
    for (Track& track : m_Tracks)
        if (track.current.clip)
            Advance(track, Time::Delta() * std::max(speed, 0.0f));
}

void ClipPlayer::Begin(Track& track, Entry entry, float time) {
    ++track.generation;
    track.current = entry;
    track.time = time;
    track.hasEnded = track.isHandingOver = false;
    track.pose.TakeHold(GetNode(), m_Clips, *entry.clip);
    track.pose.Apply(time);
    // The signal comes last, when the track is complete, since its listener may already start
    // another clip.
    onStart(entry.clip->name);
}

void ClipPlayer::Advance(Track& track, float seconds) {
    if (!track.hasEnded && !PlayOn(track, seconds))
        return;
    if (track.waiting.empty() || !(track.hasEnded || track.isHandingOver))
        return;
    // The delay starts to run in the step that ends the clip or pass, so a delay of 0 hands over
    // at once.
    track.waiting.front().delay -= seconds;
    // A copy, because the erase below destroys the element.
    if (const Entry next = track.waiting.front(); next.delay <= 0) {
        track.waiting.erase(track.waiting.begin());
        Begin(track, next, 0);
    }
}

bool ClipPlayer::PlayOn(Track& track, float seconds) {
    const Clip& clip = *track.current.clip;
    const unsigned generation = track.generation;
    const float from = track.time;
    const float to = from + seconds;
    const bool isThrough = to >= clip.duration;

    track.hasEnded = isThrough && !track.current.loops;
    track.isHandingOver |= isThrough && !track.waiting.empty();
    // With a length of 0.8 s, a step of 0.1 s from 0.75 s takes a looping clip to 0.05 s.
    track.time = track.hasEnded ? clip.duration : Repeat(to, clip.duration);
    track.pose.Apply(track.time);

    for (const ClipEvent& event : clip.events) {
        // The start of a step counts and its end does not, so an event on the border of two steps
        // is reported once. An event at the very end of the clip is caught by `isThrough`.
        const bool isPassed = event.time >= from && (event.time < to || isThrough);
        // Events that the new pass has already gone by, such as one at 0.02 s when the time has
        // wrapped to 0.05 s.
        const bool isPassedAgain = isThrough && track.current.loops && event.time < track.time;
        if ((isPassed || isPassedAgain) && track.generation == generation)
            onEvent(event.name);
    }
    if (isThrough && track.generation == generation)
        onComplete(clip.name);
    return track.generation == generation;
}

} // namespace Engine
