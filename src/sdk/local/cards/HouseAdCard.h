#pragma once

#include "engine/base/Action.h"
#include "engine/canvas/input/Button.h"
#include "sdk/local/LocalMediation.h"
#include "sdk/local/cards/TipView.h"

namespace Sdk::Local {

/// Shows the local mediation service's interstitials and rewarded ads, and the same card as a plain tip when the game
/// asks for one. Game time stands still while it is open, as it does on a phone, where the ad takes the game's place.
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

    /// Runs when an ad shows the tip on the game's topic of the moment.
    Engine::Action onTopicShown;

    /// The card on that topic, shown as no ad: the mediation service neither knows of it nor pays for it, and there is
    /// nothing to wait for. `onClosed` runs when the player closes it, or at once when there is no tip on the topic or
    /// the card is taken.
    void ShowTip(std::string_view topic, Engine::Action onClosed);

protected:
    void Awake() override;

private:
    void OnShowingChanged();
    void Open();
    void Close();
    void Hide();
    Engine::Routine CountDown();

    float m_TimeScale = 1;
    /// What closing the tip on show leads to.
    Engine::Action m_OnTipClosed;
};

} // namespace Sdk::Local
