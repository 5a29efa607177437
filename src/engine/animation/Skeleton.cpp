/*
 * Clears the animation tracks from the highest down, and wears a skin as a clip held at time 0 in
 * its own pose.
 */
#include "engine/animation/Skeleton.h"

namespace Engine {

void Skeleton::SetToSetupPose() {
    for (int track = TRACK_COUNT; track-- > 0;)
        Clear(track);
}

void Skeleton::SetSkin(std::string_view name) {
    const Clip* skin = Clips().FindSkin(name);
    if (!skin)
        ThrowMissing(name);
    ChangeSetupPose([&] {
        m_Skin.TakeHold(GetNode(), Clips(), *skin);
        m_Skin.Apply(0);
    });
}

} // namespace Engine
