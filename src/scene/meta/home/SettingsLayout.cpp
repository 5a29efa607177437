/*
 * Builds the settings popup and the rating popup, and the toggle rows that other panels can add
 * through AddSettingsToggles. Each row takes its caption and its toggle's name from the enum
 * value, and a UISettingsToggle on the toggle ties it to that setting.
 */
#include "scene/meta/home/SettingsLayout.h"

#include "meta/settings/PopUpHomeSettings.h"
#include "meta/settings/PopUpRating.h"
#include "meta/settings/UISettingsToggle.h"
#include "scene/kit/Popup.h"

namespace Vorn {

namespace {

void AddToggleRow(Kit::Element panel, SettingsToggleType type) {
    // The enumerator's name is shown to the player and also ends the toggle's node name, as in
    // "toggleMusic". Renaming an enumerator changes both.
    const std::string_view caption = EnumName(type);
    const auto row = panel.Picture("row", "kit/inset").Size(760, 144);
    // The chain ends with the inner picture, so `icon` is that picture and not the blue circle. It
    // starts without a sprite and is handed to the UISettingsToggle as its image.
    const auto icon =
        row.Picture("kit/circle").Size(108).Paint(Kit::BLUE).At(Kit::Left, 84).Picture("icon", {}).Size(76);
    row.Label("caption", caption).FontSize(54).Align(TextAlign::Left).At(Kit::Left, 168);
    const auto toggle = row.Toggle(fmt::format("toggle{}", caption)).At(Kit::Right, -122);
    toggle.Add<UISettingsToggle>(type).image = icon;
}

} // namespace

void AddSettingsToggles(Kit::Element panel) {
    // The rows appear in the order of this list.
    for (SettingsToggleType type :
         {SettingsToggleType::Music, SettingsToggleType::Sound, SettingsToggleType::Vibration})
        AddToggleRow(panel, type);
}

void BuildHomeSettings(PopUpHomeSettings& popup) {
    auto panel = Kit::Popup(popup, "Settings", Kit::Blue);
    popup.btnClose = panel.Close();
    AddSettingsToggles(panel);
    popup.btnPrivacyPolicy = panel.Button("btnPrivacyPolicy", "Privacy policy", Kit::Teal).Icon("icons/privacy");
}

void BuildRatingPopup(PopUpRating& popup) {
    auto panel = Kit::Popup(popup, "Enjoying the ride?", Kit::Blue);
    popup.btnClose = panel.Close();
    panel.Picture("popups/rating");
    panel.Paragraph("txtBody", "A few stars from you keep our traffic moving!");
    popup.loveItButton = panel.Button("loveItButton", "Love it").Icon("icons/heart");
    popup.noThanksButton = panel.Link("noThanksButton", "No thanks");
}

} // namespace Vorn
