#pragma once

#include "core/hub/Controller.h"

namespace Vorn {

/// The roadside billboard inside a level.
class AdvertyBillboard : public GameBehaviour {};

/// Puts the billboard where each new board has room for it, or hides it.
class AdvertyController : public Controller<AdvertyController>, public IEventListener, public IEventAwake {
public:
    Ref<AdvertyBillboard> advertyBillboard;

    /// Does nothing: the billboard waits for a board.
    void BehaviourAwake() override {}

    void OnEventRaise(std::string_view gameEvent, EventParam param) override {
        if (gameEvent != EventList::GamePlay::ADVERTY_NEW_GAME)
            return;
        advertyBillboard->SetActive(std::any_cast<bool>(param.p0));
        advertyBillboard->GetNode().SetPosition(std::any_cast<Vec3>(param.p1));
    }
};

} // namespace Vorn
