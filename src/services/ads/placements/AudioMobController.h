#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

/// The home of audio ads: its node stays on only for players who may get them.
class AudioMobController : public Controller<AudioMobController>, public IEventListener, public IEventStart {
public:
    /// No event concerns it.
    void OnEventRaise(std::string_view, EventParam) override {}

    void BehaviourStart() override {
        if (PlayerData().isNoAds || !GetGame().isHaveAudioMob)
            SetActive(false);
    }
};

} // namespace Vorn
