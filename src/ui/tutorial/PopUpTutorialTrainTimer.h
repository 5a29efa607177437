#pragma once

#include "ui/screen/ScreenUI.h"

#include <string>

namespace Engine {
class Image;
}

namespace Vorn {

/// A spotlight on the first train's crossing board. It closes by itself, and the countdown runs on under it.
class PopUpTutorialTrainTimer : public ScreenUI {
public:
    Ref<Image> mask;
    Ref<Image> talkbox;

    std::string TweenID() const { return "PopUpTutorialTrainTimer" + std::to_string(InstanceId()); }

    /// Does nothing on a board without a train.
    void Show() override;

private:
    void OnShow();
    void LateUpdate() override;
    void OnDisable() override;
};

} // namespace Vorn
