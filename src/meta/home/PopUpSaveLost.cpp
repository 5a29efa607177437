/*
 * Tells the player about a lost save: ShowIfLost queues the popup from the recovery record that
 * Preferences keeps, and Show builds the text from the same record just before the popup appears.
 * Message and Shown only format strings.
 */
#include "meta/home/PopUpSaveLost.h"

#include "engine/canvas/Text.h"
#include "engine/platform/Preferences.h"
#include "ui/UIGroup.h"

#include <cstdlib>

namespace Vorn {
namespace {

// The home folder's name must end the path or be followed by a slash. With HOME=/home/p, the path
// /home/p/saves becomes ~/saves, while /home/pq/saves stays whole.
std::string Shown(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    const std::string text = folder.string();
    if (home && *home && text.starts_with(home) && (text.size() == std::strlen(home) || text[std::strlen(home)] == '/'))
        return "~" + text.substr(std::strlen(home));
    return text;
}

} // namespace

void PopUpSaveLost::ShowIfLost() {
    // A copy whose digest was off may still have lacked the profile.
    const Preferences::Recovery& recovery = Preferences::GetRecovery();
    if (recovery.startedAfresh || (!recovery.setAside.empty() && PlayerData().IsFirstTime()))
        UI().EnqueuePopup(UI().GetPopUpSaveLost());
}

std::string PopUpSaveLost::Message(const std::vector<std::filesystem::path>& setAside) {
    if (setAside.empty())
        return "Your saved game could not be read, so a new game has begun.";
    std::string names;
    for (const std::filesystem::path& copy : setAside)
        names += fmt::format("{}{}", names.empty() ? "" : " and ", copy.filename().string());
    // The copies are taken to lie in one folder, since only the first one's parent is named.
    return fmt::format("Your saved game could not be read, so a new game has begun. The damaged {} kept in {} as {}.",
                       setAside.size() == 1 ? "copy is" : "copies are", Shown(setAside.front().parent_path()), names);
}

void PopUpSaveLost::Awake() {
    BasePopup::Awake();
    okButton->onClick.Add(*this, [this] { Hide(); });
}

void PopUpSaveLost::Show() {
    txtBody->SetText(Message(Preferences::GetRecovery().setAside));
    BasePopup::Show();
}

} // namespace Vorn
