#pragma once

#include "engine/canvas/Text.h"
#include "ui/screen/ScreenUI.h"

namespace Vorn {

/// The plain home that the first version of the Escape mode starts with: one button for each of the two modes.
class ScreenHome : public ScreenUI {
public:
    static constexpr int LEVEL_UNLOCK_ESCAPE_MODE = 5;

    Ref<Button> btnPlayNormalMode, btnPlayEscapeMode;
    Ref<Text> txtNormalLevel, txtEscapeLevel;

    void Show() override;

protected:
    void Start() override;

private:
    static void Play(GameMode mode);
    static void PlayEscape();
};

} // namespace Vorn
