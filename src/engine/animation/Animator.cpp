/*
 * Enters states by replacing what track 0 holds; the clip's own flag decides whether the state
 * repeats.
 */
#include "engine/animation/Animator.h"

namespace Engine {

void Animator::Play(std::string_view state, float normalizedTime) {
    const Clip& clip = ClipNamed(state);
    Replace(0, clip, clip.loops, normalizedTime);
}

void Animator::SetTrigger(std::string_view state) {
    if (Current() != state)
        Play(state);
}

void Animator::OnEnable() {
    if (Current().empty())
        Play(Clips().clips.front().name);
}

} // namespace Engine
