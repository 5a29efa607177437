#pragma once

#include "sdk/local/LocalMediation.h"
#include "sdk/local/cards/TipView.h"

namespace Sdk::Local {

/// Shows the local mediation service's banner: a strip along one edge whose tip changes now and then, or stays on the
/// topic that the game names.
class HouseBanner : public Engine::Component {
public:
    Engine::Ref<LocalMediation> mediation;
    Engine::Ref<Engine::Image> strip;
    TipView tip;

protected:
    void Awake() override;

private:
    void Refresh();
    Engine::Routine RotateTips();
};

} // namespace Sdk::Local
