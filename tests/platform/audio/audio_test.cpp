/*
 * Checks audio playback by rendering sound into memory and measuring it, or by asking a source
 * whether it still plays. A test starts sound through a source or through the shared Audio object,
 * then calls Listen, which runs the world and reduces a tenth of a second of stereo samples to two
 * peak levels and a pitch. Levels tell silence, volume and side apart, while the pitch tells which
 * of two sounds is heard. Tests that never call Listen install no output.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

constexpr float kToneHertz = 500;

struct Heard {
    float left = 0;
    float right = 0;
    float hertz = 0;
};

class AudioTest : public WorldTest {
protected:
    AudioSource& MakeSource(const std::string& moreFields = "") {
        return Make("components: {AudioSource: {clip: audio/tone, " + moreFields + "}}").Get<AudioSource>();
    }

    // Runs a frame, and measures the next tenth of a second once the output has settled.
    Heard Listen() {
        if (!_output) {
            // The output is installed on the first call, so a test that never listens runs without
            // one. The raw pointer has to be taken before the move, which hands ownership to audio
            // and leaves the local pointer empty.
            auto output = AudioOutput::OpenMemory();
            _output = output.get();
            audio.SetOutput(std::move(output));
        }
        RunFrames();
        _output->Render(0.03f);
        const std::vector<float> samples = _output->Render(0.1f);
        Heard heard;
        // Left and right samples alternate, so the index goes up in twos. It starts at the second
        // pair because the crossing test looks back at the previous left sample.
        for (size_t i = 2; i < samples.size(); i += 2) {
            heard.left = std::max(heard.left, std::abs(samples[i]));
            heard.right = std::max(heard.right, std::abs(samples[i + 1]));
            // A rise through zero marks one period. The window is a tenth of a second, so each
            // rise adds 10 Hz: 50 rises give 500. That step is also why the tests allow an error
            // of 10.
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    Audio& audio = world.Get<Audio>();
    const AudioClip* tone = &audio.Clip("audio/tone");

private:
    AudioOutput* _output = nullptr;
};

TEST_F(AudioTest, AOneShotIsRenderedWithItsPitchVolumeAndMute) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(tone);
    const Heard plain = Listen();
    EXPECT_GT(plain.left, 0.1f);
    EXPECT_NEAR(plain.hertz, kToneHertz, 10);
    // Without this the first one-shot could still sound and add to the peak measured next.
    source.Stop();

    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    // The source's volume and the shot's own multiply: 0.5 * 0.5 leaves a quarter of the plain
    // level.
    source.PlayOneShot(tone, 0.5f);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.left, plain.left / 4, 0.005f);
    EXPECT_NEAR(changed.hertz, 1.5f * kToneHertz, 10);

    source.SetMute(true);
    EXPECT_LT(Listen().left, 1e-4f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, AMutedGroupPlaysOnUnheardAndLeavesTheOtherAlone) {
    MakeSource("group: music, loop: true, playOnEnable: true");
    MakeSource("pitch: 2, loop: true, playOnEnable: true");
    audio.SetMuted(AudioGroup::Music, true);
    EXPECT_NEAR(Listen().hertz, 2 * kToneHertz, 10);
    audio.SetMuted(AudioGroup::Effects, true);
    EXPECT_LT(Listen().left, 1e-4f);
    Run(2.3f);
    audio.SetMuted(AudioGroup::Music, false);
    EXPECT_NEAR(Listen().hertz, kToneHertz, 10);
}

TEST_F(AudioTest, IsPlayingFollowsTheRealClockWithoutAnOutput) {
    world.Time().SetScale(0);
    AudioSource& source = MakeSource("pitch: 2");
    source.PlayDelayed(1);
    Run(1.2f);
    // The delay takes 1 of the 1.2 seconds, so 0.2 have been played. After the pause another 0.25
    // makes 0.45, still playing, and a further 0.1 makes 0.55, past the end of the clip at double
    // pitch.
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Run(5);
    source.UnPause();
    Run(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Run(3);
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(&audio.Clip("core/sounds/click"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADelayedPlayIsSilentUntilItsTime) {
    MakeSource().PlayDelayed(0.5f);
    EXPECT_LT(Listen().left, 1e-4f);
    Run(0.5f);
    EXPECT_GT(Listen().left, 0.1f);
}

TEST_F(AudioTest, DestroyingASourceEndsItsLoopButLetsItsOneShotRingOut) {
    AudioSource& source = MakeSource("loop: true, playOnEnable: true");
    Listen();
    source.SetPitch(2);
    source.PlayOneShot(tone, 0.2f);
    source.GetObject().DestroyNow();
    EXPECT_NEAR(Listen().hertz, 2 * kToneHertz, 10);
}

TEST_F(AudioTest, AFloodOfEffectsDoesNotTakeTheMusicsVoice) {
    MakeSource("group: music, playOnEnable: true");
    // The volume is tiny so that 160 effects do not disturb the count of zero crossings, which has
    // to stay at the music's 500 Hz.
    AudioSource& noisy = MakeSource("volume: 0.001");
    for (int i = 0; i < 20; ++i) {
        for (const char* name : {"coin", "win", "lose", "explosion", "sparkle", "clang", "shot", "smash"})
            noisy.PlayOneShot(&audio.Clip(std::string("core/sounds/") + name));
    }
    EXPECT_NEAR(Listen().hertz, kToneHertz, 10);
    noisy.SetVolume(1);
    noisy.PlayOneShot(&audio.Clip("core/sounds/whoosh"));
    audio.SetMuted(AudioGroup::Music, true);
    EXPECT_GT(Listen().left, 0.05f) << "the newest effect takes an old one's voice";
}

TEST_F(AudioTest, ASoundAtAPointComesFromItsSideAndNotFromFarAway) {
    Make("components: {Camera: {size: 5}}");
    audio.PlayAt(tone, {100, 0});
    EXPECT_LT(Listen().left, 1e-4f);
    audio.PlayAt(tone, {6, 0});
    const Heard heard = Listen();
    EXPECT_GT(heard.right, 1.3f * heard.left);
}

TEST_F(AudioTest, AMissingClipOrABadWaveIsAnError) {
    EXPECT_THROW(Make("components: {AudioSource: {clip: audio/absent}}"), ContentError);
    EXPECT_THROW(WaveFile(ProgramFolder() + "/content/core/music/hub.sound"), std::runtime_error);
}

}  // namespace
}  // namespace tumbleyard
