#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

/// The home of audio ads: its node stays on only for players who may get them.
class AudioMobController : public Controller<AudioMobController>, public IEventStart {
public:
    void BehaviourStart() override {
        if (PlayerData().isNoAds || !GetGame().isHaveAudioMob)
            SetActive(false);
    }
};

} // namespace Vorn
