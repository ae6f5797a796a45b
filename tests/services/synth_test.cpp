/*
 * Renders small recipes to 16-bit samples and checks their length, silence, fades, level and
 * repeatability, then checks the bytes of a WAV file made from samples. Expected positions are
 * counted in frames at 44100 a second, and a frame holds one sample for each channel. The peak
 * helper turns a range of frames into a range of samples, so the tests can measure single notes
 * inside a longer render.
 */
#include "runtime/sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/sound/wav.h"

namespace {

using Wave = rt::SoundRecipe::Wave;

// Covers frames from `fromFrame` up to but not including `toFrame`; an empty range gives 0.
// Samples are widened to int first, so -32768 gives 32768 without overflow.
int peak(const std::vector<int16_t>& pcm, size_t fromFrame, size_t toFrame) {
    int p = 0;
    for (size_t i = fromFrame * rt::kSynthChannels; i < toFrame * rt::kSynthChannels; ++i)
        p = std::max(p, std::abs(int(pcm[i])));
    return p;
}

struct LengthCase {
    const char* what;
    std::vector<rt::SoundRecipe::Note> notes;
    int frames;
};

TEST(Synth, LengthIsTheNotesTotalDuration) {
    // A millisecond is 44.1 frames. Notes of 1 ms and 3 ms are 44.1 and 132.3 frames, rounded on
    // their own to 44 and 132.
    const LengthCase cases[] = {
        {"no notes", {}, 0},
        {"one note", {{440, 100, 0.5}}, 4410},
        {"notes and a rest", {{440, 100, 0.5}, {0, 250, 0.5}, {660, 10, 0.5}}, 4410 + 11025 + 441},
        {"odd milliseconds round per note", {{440, 1, 0.5}, {440, 3, 0.5}}, 44 + 132},
        {"empty and negative lengths add nothing", {{440, 0, 0.5}, {440, -20, 0.5}, {440, 20, 0.5}}, 882},
    };
    for (const LengthCase& c : cases) {
        rt::SoundRecipe recipe{"r", Wave::Sine, c.notes};
        EXPECT_EQ(rt::synthesise(recipe).size(), size_t(c.frames) * rt::kSynthChannels) << c.what;
    }
}

TEST(Synth, RestsAndSilentNotesAreSilentBetweenSoundingNotes) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Noise}) {
        // The second note is a rest because its frequency is 0, the third is silent because its
        // level is 0.
        rt::SoundRecipe recipe{"r", wave, {{440, 100, 0.5}, {0, 100, 0.5}, {440, 100, 0}, {440, 100, 0.5}}};
        std::vector<int16_t> pcm = rt::synthesise(recipe);
        EXPECT_GT(peak(pcm, 0, 4410), 0) << int(wave);
        // Frames 4410 to 13230 are the two quiet notes together and must be exactly zero, with no
        // tail from the first note.
        EXPECT_EQ(peak(pcm, 4410, 3 * 4410), 0) << int(wave);
        EXPECT_GT(peak(pcm, 3 * 4410, 4 * 4410), 0) << int(wave);
    }
}

// Each note rises from silence and falls back to it, reaching its level in between, the same on
// both sides.
TEST(Synth, EveryWaveFadesInAndOutAndReachesItsLevel) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Noise}) {
        rt::SoundRecipe recipe{"r", wave, {{440, 200, 0.5}, {880, 200, 1.0}}};
        std::vector<int16_t> pcm = rt::synthesise(recipe);
        // 200 ms at 44100 frames a second.
        const size_t note = 8820;
        for (size_t start : {size_t(0), note}) {
            // 200 is under one percent of full scale, so a note that began or ended with a jump
            // would fail, which would be heard as a click.
            EXPECT_LE(peak(pcm, start, start + 2), 200) << "onset, wave " << int(wave);
            EXPECT_LE(peak(pcm, start + note - 2, start + note), 200) << "end, wave " << int(wave);
        }
        // The peak may miss the level by a tenth of full scale: for 0.5 that allows about 13107 to
        // 19660.
        EXPECT_NEAR(peak(pcm, 0, note), 0.5 * 32767, 0.1 * 32767) << int(wave);
        EXPECT_NEAR(peak(pcm, note, 2 * note), 32767, 0.1 * 32767) << int(wave);
        // The two channels are interleaved, so the samples at i and i + 1 belong to one frame.
        for (size_t i = 0; i < pcm.size(); i += 2) ASSERT_EQ(pcm[i], pcm[i + 1]) << "frame " << i / 2;
    }
}

TEST(Synth, LevelsAboveFullAreHeldAtFullScale) {
    // A level of 3 must be cut to full scale, not wrapped round in 16 bits.
    rt::SoundRecipe loud{"r", Wave::Square, {{440, 100, 3.0}}};
    rt::SoundRecipe full{"r", Wave::Square, {{440, 100, 1.0}}};
    EXPECT_EQ(rt::synthesise(loud), rt::synthesise(full));
}

TEST(Synth, NoiseIsTheSameOnEveryRender) {
    rt::SoundRecipe recipe{"r", Wave::Noise, {{1, 100, 0.3}}};
    EXPECT_EQ(rt::synthesise(recipe), rt::synthesise(recipe));
}

TEST(Wav, HeaderDescribesLittleEndianPcm) {
    // Two samples in two channels make one frame of 4 bytes after the 44-byte header. The value -2
    // is 0xfffe, stored low byte first as fe ff.
    std::vector<uint8_t> wav = rt::wavFile({0x0102, -2}, 44100, 2);
    ASSERT_EQ(wav.size(), 44u + 4u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The file is 48 bytes, and 48 - 8 = 40.
    EXPECT_EQ(wav[4], 40);                             // RIFF size: everything after this field
    EXPECT_EQ(wav[24] | wav[25] << 8 | wav[26] << 16, 44100);
    EXPECT_EQ(wav[32], 4);                             // bytes per frame
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(wav[40], 4);
    EXPECT_EQ((std::vector<uint8_t>(wav.begin() + 44, wav.end())), (std::vector<uint8_t>{0x02, 0x01, 0xfe, 0xff}));
}

}  // namespace
