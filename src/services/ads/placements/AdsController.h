#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

/// Sizes the UI's banner placeholders once the banner's height is known.
class AdsController : public Controller<AdsController>, public IEventListener, public IEventAwake, public IEventStart {
public:
    /// Does nothing: the banner's height is not known yet.
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    void UpdateWhiteBannerSize();
    /// Horizontal and vertical.
    static Vec2 GetNativeDPI();
};

} // namespace Vorn
