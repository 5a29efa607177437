#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// Keeps a model in one of its named states, each a clip of its file. It enters the file's first state when it is
/// switched on in none, and leaves its state when it is switched off.
class Animator : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;

    /// `normalizedTime` is the part of the clip to skip, from 0 to 1.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Enters the state of that name unless it is the current one.
    void SetTrigger(std::string_view state);

private:
    void OnEnable() override;
    void OnDisable() override { Clear(0); }
};

} // namespace Engine
