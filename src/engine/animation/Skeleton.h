#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// An animated picture of the interface: its bones are the rectangles below its node. It stands in its setup pose
/// until it is given a clip.
class Skeleton : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;

    /// Replaces what plays and waits on the track.
    void SetAnimation(int track, std::string_view name, bool loop) { Replace(track, ClipNamed(name), loop); }

    /// Plays `delay` seconds after the clip ahead of it has ended, or has finished a pass when that one loops; at once
    /// on an empty track.
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0) {
        Enqueue(track, ClipNamed(name), loop, delay);
    }

    /// Stops the track and undoes what its clip changed.
    void ClearTrack(int track) { Clear(track); }

    /// Clears every track. The skin stays.
    void SetToSetupPose();

    void SetSkin(std::string_view name);

private:
    ClipPose m_Skin;
};

} // namespace Engine
