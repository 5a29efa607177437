#pragma once

#include "core/Vorn.h"
#include "engine/gui/Gui.h"

namespace VornModules {

/// Writes the smoothed frame time and frame rate in the top-left corner while its node is on.
class ShowFPS : public GuiBehaviour {
public:
    /// The part of the screen's height above the text.
    float topOffset = 0;

    /// The dark copy lies `borderWidth` + 1 pixels up and to the left.
    static void DrawTextWithOutline(Gui& gui, Rect rect, std::string_view text, GuiStyle& style, Color borderColor,
                                    Color innerColor, int borderWidth);

    void OnGui(Gui& gui) override;

private:
    void Update() override;

    float deltaTime = 0;
};

} // namespace VornModules
