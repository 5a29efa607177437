#pragma once

#include "engine/animation/ClipPose.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

/// Plays the clips of one animation file on the nodes below its own, in game time and only while it is running.
///
/// Each track plays one clip and may have more waiting; clips on different tracks should change different properties.
/// A clip that has ended keeps its last pose until its track is given another or cleared. Listeners may start and
/// clear clips. A name that the file lacks throws an AssetError.
class ClipPlayer : public Component {
public:
    static constexpr int TRACK_COUNT = 2;

    /// `file` names assets/animations/FILE.anim.
    explicit ClipPlayer(std::string_view file);

    const ClipSet& Clips() const { return m_Clips; }
    /// The name of the clip on the track, playing or ended; empty when there is none.
    std::string_view Current(int track = 0) const;

    float speed = 1;

    Signal<std::string_view> onStart;
    /// At the end of a clip, and of each pass of a looping one.
    Signal<std::string_view> onComplete;
    /// With the name of one of the clip's own events.
    Signal<std::string_view> onEvent;

protected:
    const Clip& ClipNamed(std::string_view name) const;
    [[noreturn]] void ThrowMissing(std::string_view name) const;

    /// Replaces all that the track holds. `phase` is the part of the clip to skip.
    void Replace(int track, const Clip& clip, bool loops, float phase = 0);
    void Enqueue(int track, const Clip& clip, bool loops, float delay);
    void Clear(int track);
    /// Runs `change` on the bare setup pose, then lays the playing clips over the result.
    void ChangeSetupPose(const std::function<void()>& change);

    void Update() override;

private:
    struct Entry {
        const Clip* clip = nullptr;
        bool loops = false;
        float delay = 0;
    };

    struct Track {
        Entry current;
        float time = 0;
        bool hasEnded = false;
        /// Counts the clips started and cleared, which tells whether a listener has taken the track over.
        unsigned generation = 0;
        ClipPose pose;
        std::vector<Entry> waiting;
        /// Set once the current clip has played through with another waiting: that one's delay is running.
        bool isHandingOver = false;
    };

    void Begin(Track& track, Entry entry, float time);
    void Advance(Track& track, float seconds);
    /// False when a listener took the track over.
    bool PlayOn(Track& track, float seconds);

    std::string m_File;
    const ClipSet& m_Clips;
    std::array<Track, TRACK_COUNT> m_Tracks;
};

} // namespace Engine
