#pragma once

#include "ui/hud/TimedHudLayer.h"

namespace Vorn {

/// The HUD of a rescue level, which always runs against the clock.
class RescueInGame : public TimedHudLayer {
public:
    Ref<Text> txtTalkbox;

    void SetLevel() override;

private:
    void OnShow() override;
    void OnLostToTime() override;
};

} // namespace Vorn
