#pragma once

#include "engine/canvas/input/Button.h"
#include "sdk/local/LocalMediation.h"
#include "sdk/local/cards/TipView.h"

namespace Sdk::Local {

/// Shows the local mediation service's interstitials and rewarded ads. Game time stands still while one is open, as
/// it does on a phone, where the ad takes the game's place.
class HouseAdCard : public Engine::Component {
public:
    Engine::Ref<LocalMediation> mediation;
    Engine::Ref<Engine::Node> adCard;
    Engine::Ref<Engine::Node> mainPanel;
    TipView tip;
    /// Closes the ad at any time.
    Engine::Ref<Engine::Button> btnCloseAd;
    /// Takes the place of the countdown once there is nothing left to wait for.
    Engine::Ref<Engine::Button> btnFinishAd;
    Engine::Ref<Engine::Text> txtFinishAd;
    Engine::Ref<Engine::Node> countdown;
    Engine::Ref<Engine::Image> imgCountdown;
    Engine::Ref<Engine::Text> txtCountdown;

protected:
    void Awake() override;

private:
    void OnShowingChanged();
    Engine::Routine CountDown();

    float m_TimeScale = 1;
};

} // namespace Sdk::Local
