#pragma once

#include "core/GameBehaviour.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Vorn::Settings {

/// Lets a node play one sound without code of its own.
class SFXShortcut : public GameBehaviour {
public:
    std::string audioID = EventList::Audio::AUDIO_NONE;
    float cooldown = 0;
    bool canReplayWhilePlaying = true;

    void SetUp(std::string_view id, float cooldownSeconds = 0);
    void PlayAudio();
    void StopAudio();
    void RestartAudio();
};

/// Plays its sound on every click.
class SFXButton : public SFXShortcut {
public:
    /// The node's own when left empty.
    Ref<Button> btn;

protected:
    void Awake() override;
};

/// Plays its sound whenever a toggle changes, either way.
class SFXToggle : public SFXShortcut {
public:
    /// The node's own when left empty.
    Ref<Toggle> toggle;

protected:
    void Awake() override;
};

} // namespace Vorn::Settings
