/*
 * Passes the sound id and options of a node on to the shared audio controller. The button and
 * toggle forms hook themselves up in Awake, and their callbacks read the fields at the moment of
 * playing, so a later SetUp takes effect from the next click.
 */
#include "core/audio/SFXShortcut.h"

#include "core/audio/AudioController.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/Toggle.h"

namespace Vorn::Settings {

void SFXShortcut::SetUp(std::string_view id, float cooldownSeconds) {
    audioID = id;
    cooldown = cooldownSeconds;
}

void SFXShortcut::PlayAudio() {
    GetAudioController().PlayAudio(audioID, canReplayWhilePlaying, cooldown);
}

void SFXShortcut::StopAudio() {
    GetAudioController().StopAudio(audioID);
}

void SFXShortcut::RestartAudio() {
    GetAudioController().RestartAudio(audioID);
}

void SFXButton::Awake() {
    if (!btn)
        btn = GetNode().Get<Button>();
    btn->onClick.Add(*this, [this] { PlayAudio(); });
}

void SFXToggle::Awake() {
    if (!toggle)
        toggle = GetNode().Get<Toggle>();
    toggle->onValueChanged.Add(*this, [this](bool) { PlayAudio(); });
}

} // namespace Vorn::Settings
