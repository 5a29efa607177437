#pragma once

#include "engine/canvas/input/Button.h"
#include "ui/widgets/ProfileCounters.h"
#include "ui/widgets/Utilities.h"

namespace Vorn {

/// Shows how many lives to play there are.
class LivesToPlayTextCount : public ProfileCounter {
public:
    LivesToPlayTextCount() : ProfileCounter(EventList::GamePlay::LIVES_TO_PLAY_CHANGE, 0.5f) {}

private:
    int Amount() const override { return PlayerData().livesToPlay; }
};

/// Shows the time to the next free life, or "Max".
class LivesToPlayTextCountdown : public GameBehaviour {
public:
    TimeFormat timeFormat = TimeFormat::MinutesSeconds;
    /// Opens the popup that sells lives; may be empty.
    Ref<Button> btnBar;
    /// The text of its own node when left empty.
    Ref<Text> txtCountdown;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Refresh();
    std::string TweenID() const;
};

} // namespace Vorn
