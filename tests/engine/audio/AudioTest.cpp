/*
 * Checks mixing, timing and the shipped sound files without a sound device. The mixer's output is
 * recorded while the test clock runs, and loudness is judged by the highest sample of a stretch.
 * The file checks read the samples directly, and damaged clips are supplied through the platform's
 * asset overrides.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Resources.h"
#include "support/EngineTest.h"

#include <cstring>

namespace Engine {
namespace {

// Gives 0 for an empty span. std::abs works on int here, so the lowest sample, -32768, does not
// overflow.
int Peak(std::span<const int16_t> samples) {
    int peak = 0;
    for (int16_t sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

class AudioTest : public EngineTest {
protected:
    AudioSource& Source(std::string_view clip, MixerGroup group = MixerGroup::Sound) {
        auto& source = Root().AddChild("source").Add<AudioSource>();
        source.clip = AudioClip::Load(clip);
        source.group = group;
        return source;
    }

    // The first call throws away what was recorded before, so only the given stretch is measured.
    // Recording must have been started.
    int PeakOver(double seconds) {
        AudioMixer::TakeRecording();
        RunFor(seconds);
        return Peak(AudioMixer::TakeRecording());
    }
};

TEST_F(AudioTest, EachGroupIsHeardOnlyWhileItsVolumeIsUp) {
    // The output is dithered by one step.
    constexpr int SILENCE = 2;
    AudioMixer::StartRecording();
    AudioMixer::SetVolume("Music", AudioMixer::SILENT_DECIBELS);
    Source("background", MixerGroup::Music).Play();
    EXPECT_LE(PeakOver(0.5), SILENCE);

    Source("click_button_other").Play();
    EXPECT_GT(PeakOver(0.5), 3000);
    // The click has ended by now, and the music, though still playing, is muted.
    EXPECT_LE(PeakOver(0.5), SILENCE);

    // The music was not started again: a muted source plays on and is heard once its volume is up.
    AudioMixer::SetVolume("Music", 0);
    EXPECT_GT(PeakOver(0.5), 3000);
}

TEST_F(AudioTest, ASourceKeepsTimeWithNoSoundDevice) {
    AudioSource& source = Source("car_crash");
    source.PlayDelayed(1);
    // One second of delay and half of the clip. The 5 s of pause must not count, so the end comes
    // after another half: 0.1 s before it the source still plays, 0.1 s after it no longer.
    RunFor(1 + source.clip->seconds / 2);
    source.Pause();
    RunFor(5);
    source.Play();
    RunFor(source.clip->seconds / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, NoClipClipsOrClicksAndTheMusicLoopsWithoutASeam) {
    const std::vector<std::string> files = Resources::List("sounds");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const AudioClip& clip = *AudioClip::Load(file.substr(0, file.find('.')));
        const std::string bytes = clip.ReadSamples();
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        EXPECT_GT(Peak(samples), 8000);
        EXPECT_LT(Peak(samples), 30000);
        // With two interleaved channels this is the same channel in the first and last frame. A
        // larger jump would be heard as a click when the clip repeats.
        EXPECT_NEAR(samples[0], samples[samples.size() - 2], 100);
        if (file == "background.wav")
            EXPECT_GE(clip.seconds, 30);
        else
            EXPECT_EQ(samples.back(), 0);
    }
}

TEST_F(AudioTest, AMissingOrDamagedClipIsAnErrorThatNamesTheFile) {
    // The start of a real file, so the header is there but the samples it announces are not.
    platform.assetOverrides["sounds/cut.wav"] = Resources::Load("sounds/car_move.wav").substr(0, 1000);
    platform.assetOverrides["sounds/empty.wav"] = "";
    for (const std::string name : {"cut", "empty", "missing"})
        EXPECT_THAT([&] { AudioClip::Load(name); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(name + ".wav")));
}

} // namespace
} // namespace Engine
