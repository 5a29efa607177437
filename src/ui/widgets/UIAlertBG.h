#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class Image;
}

namespace Vorn {

/// A red image that pulses between full and half strength, and holds still while a popup shows.
class UIAlertBG : public GameBehaviour {
public:
    /// Starts the pulse anew. One that is not endless switches the node off after `totalDuration` of real time.
    void TweenAlert();
    void ForceKill();

    bool tweenOnEnable = false;
    bool infiniteLoop = false;
    float totalDuration = 0;
    /// The node's own image when it is empty.
    Ref<Image> redAlert;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string TweenID() const;
};

} // namespace Vorn
