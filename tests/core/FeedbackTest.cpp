/*
 * Judges sounds by the samples the mixer records and vibrations by the patterns the platform
 * notes. The fixture fills the track and preset tables first and then wakes both controllers by
 * hand, so a test needs no hub. Time moves only through RunFor, which lets cooldowns, fades and
 * beats be checked at chosen moments.
 */
#include "core/audio/SFXShortcut.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/input/Button.h"
#include "scene/AddNamed.h"
#include "scene/FeedbackSetup.h"
#include "support/EngineTest.h"

namespace Vorn::Settings {
namespace {

using namespace EventList;

/// The mixer adds this much noise to silence.
constexpr int DITHER = 1;

class FeedbackTest : public EngineTest {
protected:
    FeedbackTest() {
        AudioMixer::StartRecording();
        AddTracks(audio);
        AddPresets(haptics);
        audio.LocateController();
        audio.BehaviourAwake();
        haptics.BehaviourAwake();
    }

    // The first TakeRecording drops what was recorded before, so the peak covers just the given
    // seconds.
    int PeakOver(double seconds) {
        AudioMixer::TakeRecording();
        RunFor(seconds);
        int peak = 0;
        for (int sample : AudioMixer::TakeRecording())
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    AudioController& audio = AddNamed<AudioController>(Root());
    HapticController& haptics = AddNamed<HapticController>(Root());
};

TEST_F(FeedbackTest, EachSwitchLetsItsOwnGroupBeHeard) {
    audio.BehaviourStart();
    audio.PlayAudio(Audio::CAR_CRASH);
    EXPECT_LE(PeakOver(1), DITHER);

    audio.SetSoundToggle(true);
    // Two more seconds let the crash that began while sound was off run out, so the loud peak
    // below belongs to the second crash alone.
    RunFor(2);
    EXPECT_LE(PeakOver(0.5), DITHER);
    audio.PlayAudio(Audio::CAR_CRASH);
    EXPECT_GT(PeakOver(0.5), 1000);

    audio.SetSoundToggle(false);
    audio.SetMusicToggle(true);
    // Sound is off again here, so the peak has to come from the music group.
    EXPECT_GT(PeakOver(1), 1000);
    EXPECT_TRUE(GameAccess::PlayerData().musicOn);
}

// The refused start at 1 s must not renew the cooldown: the third try comes at 2.05 s, which is
// past 2 s but would fall short of 3 s.
TEST_F(FeedbackTest, ACooldownRefusesEarlyStarts) {
    const auto starts = [&] {
        // Stopping first makes IsPlaying tell about the new start and not about one still
        // sounding.
        audio.StopAudio(Audio::CLAIM_GOLD);
        audio.PlayAudio(Audio::CLAIM_GOLD, true, 2);
        return audio.IsPlaying(Audio::CLAIM_GOLD);
    };
    EXPECT_TRUE(starts());
    RunFor(1);
    EXPECT_FALSE(starts());
    RunFor(1.05);
    EXPECT_TRUE(starts());
}

// Half a second into the fade the volume is 0.5. Playing again cancels the fade; if it ran on, it
// would stop the source half a second later, within the RunFor(1).
TEST_F(FeedbackTest, AFadeOutTakesASecondUnlessANewJobEndsIt) {
    const AudioSource& music = *audio.GetAudioTrack(Audio::BACKGROUND)->source;
    audio.PlayAudio(Audio::BACKGROUND);
    audio.StopAudio(Audio::BACKGROUND, 0, 0, true);
    RunFor(0.5);
    EXPECT_NEAR(music.Volume(), 0.5, 0.05);
    audio.PlayAudio(Audio::BACKGROUND);
    RunFor(1);
    EXPECT_TRUE(music.IsPlaying());

    audio.StopAudio(Audio::BACKGROUND, 0, 0, true);
    RunFor(1.1);
    EXPECT_FALSE(music.IsPlaying());
}

// Three overlapping cars need three copies and the unknown name adds none. After 3 s the copies
// are free, so the second round ends at the same child count.
TEST_F(FeedbackTest, OverlappingSoundsReuseTheirCopies) {
    const int sources = audio.GetNode().ChildCount();
    for (int round = 0; round < 2; ++round) {
        for (int car = 0; car < 3; ++car)
            audio.PlayExpandableAudio(Audio::CAR_MOVE);
        audio.PlayExpandableAudio("Audio.UNKNOWN");
        EXPECT_EQ(audio.GetNode().ChildCount(), sources + 3);
        RunFor(3);
    }
}

TEST_F(FeedbackTest, AButtonPlaysItsSound) {
    Button& button = Root().AddChild("button").Add<Button>();
    button.GetNode().Add<SFXButton>().SetUp(Audio::CLICK_BUTTON_PLAY);
    button.onClick();
    EXPECT_TRUE(audio.IsPlaying(Audio::CLICK_BUTTON_PLAY));
}

// The second pulse falls in the cooldown and the none preset adds nothing, which leaves 1. Beats
// come at 0, 0.1 and 0.2 s, so 0.25 s gives 1 + 3 = 4, and all six beats give 7.
TEST_F(FeedbackTest, BeatsIgnoreTheCooldownThatSinglePulsesObey) {
    haptics.PlayHaptic(Haptic::CLAIM_GOLD, 5);
    haptics.PlayHaptic(Haptic::CLAIM_GOLD);
    haptics.PlayHaptic(Haptic::HAPTIC_NONE);
    EXPECT_EQ(platform.vibrations.size(), 1u);
    haptics.PlayHapticBeat(Haptic::CLAIM_GOLD, 6, 0.1f);
    RunFor(0.25);
    EXPECT_EQ(platform.vibrations.size(), 4u);
    RunFor(1);
    EXPECT_EQ(platform.vibrations.size(), 7u);
}

// A pulse asked for without focus is dropped and not kept for later: just the second call leaves a
// pattern.
TEST_F(FeedbackTest, NothingIsFeltWithoutFocus) {
    World::Current().Focus(false);
    haptics.PlayHaptic(Haptic::CAR_MOVE);
    EXPECT_THAT(platform.vibrations, testing::IsEmpty());
    World::Current().Focus(true);
    haptics.PlayHaptic(Haptic::CAR_MOVE);
    EXPECT_THAT(platform.vibrations, testing::ElementsAre(HapticPattern::LightImpact));
}

} // namespace
} // namespace Vorn::Settings
