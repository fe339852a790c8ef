/*
 * Checks the path from a recipe's text to finished samples: the reader turns lines into notes and
 * settings, the synthesizer turns those into samples, and mastering sets their loudness. Tests of
 * the language stop after reading, while tests of sound go through Bake and measure the result.
 */
#include "platform/services/files.h"
#include "sound_baker/mastering.h"
#include "sound_baker/recipe_reader.h"
#include "sound_baker/synthesizer.h"
#include "support/world_test.h"

namespace tumbleyard::SoundBaker {
namespace {

const std::string kInstrument = "instrument beep sine x1 0.8 attack=0.01\n";

// The instrument is read under a name of its own, so that line numbers in messages about the text
// start at 1. Finish comes after both, and a mistake leaves as an exception.
Recipe Read(const std::string& text) {
    RecipeReader reader;
    reader.Read(kInstrument, "instruments");
    reader.Read(text, "test.sound");
    return reader.Finish();
}

Samples Bake(const std::string& text) {
    const Recipe recipe = Read(text);
    // The temporary folder lives until the end of this statement, so it is there for as long as
    // Master runs.
    return Master(Synthesize(recipe), recipe, TemporaryFolder().Path() + "/sound");
}

// The mean square on a decibel scale: a sine of amplitude 1 has 0.5 and gives about -3. The
// samples must not be empty, or this divides by zero.
float Decibels(const Samples& samples) {
    float energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<float>(samples.size()));
}

TEST(SoundBakerTest, MistakesNameTheirLine) {
    // The bar of five notes stands on the third line, but the message names the second, where its
    // `play` began.
    const std::pair<const char*, const char*> cases[] = {
        {"# Hum.\nsinus 440 1", "test.sound:2: expected a wave"},
        {"sine 440 1 volume=2", "found 'volume'"},
        {"sine H4 1", "expected a note"},
        {"sine 440 loop", "`loop SECONDS` must come first"},
        {"music 100\nplay beep | C4 C4\n | C4 D4 E4 F4 G4", "test.sound:2: expected a bar that divides into 4 beats"},
        {"music 100\nplay beep | 1 5", "`chords` must come before"},
        {"music 100\nplay beep | . .", "makes no sound"}};
    for (const auto& [text, message] : cases) {
        try {
            Read(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(Mentions(error.what(), message));
        }
    }
}

TEST(SoundBakerTest, TracksFollowTheChordsAndRepeatToFillTheirBars) {
    // At 60 beats a minute a beat lasts a second and a bar four. The two bars of chords start over
    // in the third, so Am's third, C at 261.6, sounds at 0 and again at 8. G7 holds the second
    // half of bar two, which puts its fifth, D at 293.7, at 6. The F# plays in bar 3 alone, in its
    // second half, at 10.
    const Recipe recipe = Read("music 60\nchords | Am | C G7\nplay beep | 3 - 5 .\nplay beep bars=3 | . F#5");
    const struct {
        double start;
        float frequency;
    } expected[] = {{0, 261.6f}, {2, 329.6f}, {4, 329.6f}, {6, 293.7f}, {8, 261.6f}, {10, 329.6f}, {10, 740}};

    EXPECT_EQ(recipe.loopSeconds, 12);
    ASSERT_EQ(recipe.notes.size(), std::size(expected));
    for (size_t i = 0; i < recipe.notes.size(); ++i) {
        EXPECT_EQ(recipe.notes[i].start, expected[i].start) << i;
        EXPECT_NEAR(recipe.notes[i].frequency, expected[i].frequency, 0.1f) << i;
    }
    // The dash holds the first note for two beats and the second lasts one. Taking the difference
    // cancels whatever is added to or cut from both alike.
    EXPECT_NEAR(recipe.notes[0].length - recipe.notes[1].length, 1, 1e-4f);
}

TEST(SoundBakerTest, ALoopBendsNoMoreAtItsSeamThanAnywhereElse) {
    for (const char* text : {"music 200\nplay beep | C3 E3 G3 A3\nfx reverb 60",
                             "loop 0.37\nsaw 61.3 loop lowpass=300 vibrato=5:1 tremolo=7:0.5",
                             "loop 0.5\nsine 97>131>97 loop fm=1.41:2\nfx chorus 0.7 0.9 55 0.4 0.3 2 -s"}) {
        const Samples loop = Bake(text);
        // How far three neighbouring samples are from a straight line, counting on from the end to
        // the start. A jump or a kink gives a large value.
        const auto bend = [&](size_t i) {
            return std::abs(loop[i] - 2 * loop[(i + 1) % loop.size()] + loop[(i + 2) % loop.size()]);
        };
        float sharpest = 0;
        for (size_t i = 0; i + 2 < loop.size(); ++i) sharpest = std::max(sharpest, bend(i));
        EXPECT_EQ(loop.size(), SampleCount(Read(text).loopSeconds));
        // These two triples are the ones that span the seam. The second recipe needs care there:
        // 61.3 cycles a second for 0.37 s is about 22.7 cycles, so the wave does not end where it
        // began.
        EXPECT_LE(std::max(bend(loop.size() - 2), bend(loop.size() - 1)), sharpest * 1.1f) << text;
    }
}

TEST(SoundBakerTest, EffectsComeOutEquallyLoudWithMusicUnderThem) {
    const float effect = Decibels(Bake("loop 1\nsine 300 loop vol=0.01"));
    // The volume differs by a factor of 900 and the wave has another shape, yet mastering must
    // bring both to the same level.
    EXPECT_NEAR(Decibels(Bake("loop 1\nsquare 300 loop vol=9")), effect, 0.5f);
    EXPECT_NEAR(Decibels(Bake("loop 1\nsine 300 loop\nlevel -6")), effect - 6, 0.5f);
    EXPECT_NEAR(Decibels(Bake("music 120\nplay beep | C4 E4 G4 E4")), effect - 12, 0.5f);
}

}  // namespace
}  // namespace tumbleyard::SoundBaker
