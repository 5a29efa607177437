/*
 * Checks that the settings panel sets its toggles from the stored preferences and passes each
 * switch on to the mixer, the preferences and the haptics.
 */
#include "meta/settings/UISettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using UISettingsTest = EngineTest;

TEST_F(UISettingsTest, AppliesWhatIsStoredAndStoresWhatIsSwitched) {
    // A stored 2 reads as off, while the two keys left unset read as on.
    Preferences::SetInt("SOUND_ON", 2);
    // The panel starts inactive so that the toggles are assigned before the settings become
    // active.
    Node& panel = Root().AddChild("panel", false);
    auto& settings = panel.Add<UISettings>();
    for (Ref<Toggle>* toggle : {&settings.musicToggle, &settings.soundToggle, &settings.vibrationToggle})
        *toggle = panel.AddChild("toggle").Add<Toggle>();
    panel.SetActive(true);
    Step();
    EXPECT_TRUE(settings.musicToggle->IsOn() && settings.vibrationToggle->IsOn() && !settings.soundToggle->IsOn());
    EXPECT_GT(AudioMixer::Volume(MixerGroup::Music), AudioMixer::Volume(MixerGroup::Sound));

    settings.musicToggle->SetIsOn(false);
    settings.vibrationToggle->SetIsOn(false);
    EXPECT_EQ(AudioMixer::Volume(MixerGroup::Music), AudioMixer::Volume(MixerGroup::Sound));
    // The default is 1, so a 0 here proves that the value was stored.
    EXPECT_EQ(Preferences::GetInt("MUSIC_ON", 1), 0);
    EXPECT_FALSE(Haptics::Enabled());
}

} // namespace
