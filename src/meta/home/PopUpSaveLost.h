#pragma once

#include "ui/screen/BasePopup.h"

#include <filesystem>

namespace Engine {
class Text;
}

namespace Vorn {

/// Tells the player, at the one start that found it, that neither the saved game nor its last good copy could be read,
/// so that a new game has begun, and where the damaged copies are kept.
class PopUpSaveLost : public BasePopup {
public:
    Ref<Text> txtBody;
    Ref<Button> okButton;

    /// Queues the popup when this start had to begin anew.
    static void ShowIfLost();
    /// What the popup says for those copies, named with the home folder as "~".
    static std::string Message(const std::vector<std::filesystem::path>& setAside);

    void Show() override;

protected:
    void Awake() override;
};

} // namespace Vorn
