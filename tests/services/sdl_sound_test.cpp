/*
 * Plays sounds through rt::SdlSound and checks them both by the handles play returns and by
 * SDL_mixer's own state, such as its count of busy channels and its master volume. The fixture
 * builds a new trace and device for each of its tests and loads two sounds before the body runs.
 * Those tests depend on real time passing, since the dummy driver plays at normal speed. The last
 * test makes its own instance with a driver name that does not exist, to check the answers given
 * when no device opens.
 */
#include "runtime/sound/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using Wave = rt::SoundRecipe::Wave;

// Two seconds is long enough to be still playing when a test looks at it without waiting, while
// the 20 ms blip ends inside one short wait.
const rt::SoundRecipe kTone{"tone", Wave::Sine, {{440, 2000, 0.1}}};
const rt::SoundRecipe kBlip{"blip", Wave::Square, {{880, 20, 0.1}}};

// The mixer on SDL's dummy driver: a real device that plays in real time into nothing.
class SdlSoundTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here skips the test body. The empty check guards front(), which may
        // not be called on an empty vector.
        ASSERT_TRUE(sound.audible()) << (trace.lines().empty() ? "" : trace.lines().front());
        sound.load(kTone);
        sound.load(kBlip);
    }

    // Waits for a short sound to end; false if it never does.
    bool ended(rt::SoundService::Channel channel) {
        // Polls up to 400 times with 5 ms between polls, so it gives up after about two seconds.
        for (int i = 0; i < 400 && sound.playing(channel); ++i) SDL_Delay(5);
        return !sound.playing(channel);
    }

    // Declared before the sound because members are built in this order: the trace must exist when
    // the sound's constructor is handed it.
    rt::Trace trace;
    rt::SdlSound sound{trace, "dummy"};
};

TEST_F(SdlSoundTest, PlayAndStop) {
    auto c = sound.play("tone", 0, 1000, 0.4);
    ASSERT_NE(c, 0);
    EXPECT_TRUE(sound.playing(c));
    sound.stop(c);
    EXPECT_FALSE(sound.playing(c));
    // A second stop of the same handle, and calls on handle 0, must do nothing and leave no line
    // in the trace.
    sound.stop(c);
    sound.stop(0);
    sound.setVolume(0, 1);
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(SdlSoundTest, EffectsOverlapBeyondTheFirstChannels) {
    std::vector<rt::SoundService::Channel> channels;
    // SDL_mixer starts with eight channels, so 40 starts at once only succeed if more are made.
    // The two-second tone keeps the first still playing when the last begins.
    for (int i = 0; i < 40; ++i) channels.push_back(sound.play("tone", 0, 0, 1));
    EXPECT_EQ(std::set(channels.begin(), channels.end()).size(), channels.size());
    for (auto c : channels) EXPECT_TRUE(sound.playing(c)) << c;
}

// Stopping or turning down a handle whose mixer channel now plays a later start leaves that
// start alone, whether the first start was stopped or ended by itself.
TEST_F(SdlSoundTest, AStaleHandleNeverReachesALaterStart) {
    auto stopped = sound.play("tone", 0, 1000, 1);
    sound.stop(stopped);
    auto later = sound.play("tone", 0, 1000, 1);
    sound.stop(stopped);
    sound.setVolume(stopped, 0);
    EXPECT_TRUE(sound.playing(later));
    // Clears the mixer, so that the count at the end of the test sees only the start named next.
    sound.stop(later);

    auto blip = sound.play("blip", 0, 0, 1);
    ASSERT_TRUE(ended(blip));
    auto next = sound.play("tone", 0, 1000, 1);
    sound.stop(blip);
    EXPECT_TRUE(sound.playing(next));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlSoundTest, StartOffsets) {
    auto partWay = sound.play("tone", 1500, 0, 1);
    EXPECT_TRUE(sound.playing(partWay));
    // An offset past the 2000 ms end still gives a nonzero handle, but one that is not playing; 0
    // is kept for unknown sounds.
    auto pastTheEnd = sound.play("tone", 5000, 0, 1);
    EXPECT_NE(pastTheEnd, 0);
    EXPECT_FALSE(sound.playing(pastTheEnd));
    auto nearTheEnd = sound.play("tone", 1990, 0, 1);
    EXPECT_TRUE(ended(nearTheEnd));
    // The first start had 500 ms left, and the one at 1990 only 10 ms, so the first must outlast
    // the wait.
    EXPECT_TRUE(sound.playing(partWay));
}

TEST_F(SdlSoundTest, ReloadingASoundEndsItsStartsAndPlaysTheNewOne) {
    auto partWay = sound.play("tone", 500, 1000, 1);
    auto whole = sound.play("tone", 0, 1000, 1);
    auto other = sound.play("blip", 0, 1000, 1);
    // Loading under a name already in use ends both of its starts, the one from an offset and the
    // one from the beginning, but not the blip.
    sound.load(kTone);
    EXPECT_FALSE(sound.playing(partWay));
    EXPECT_FALSE(sound.playing(whole));
    EXPECT_TRUE(sound.playing(other));
    EXPECT_TRUE(sound.playing(sound.play("tone", 500, 0, 1)));
}

TEST_F(SdlSoundTest, UnknownSoundTracesAndPlaysNothing) {
    EXPECT_EQ(sound.play("nope", 0, 0, 1), 0);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"sound: no sound named \"nope\""});
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlSoundTest, GlobalVolumeIsTheMixersMasterVolume) {
    EXPECT_EQ(sound.globalVolume(), 1);
    // Half volume is 64 because MIX_MAX_VOLUME is 128. The inputs 3 and -1 are held to 1 and 0.
    const std::pair<double, int> cases[] = {{0, 0}, {0.5, 64}, {1, MIX_MAX_VOLUME}, {3, MIX_MAX_VOLUME}, {-1, 0}};
    for (auto [set, mixer] : cases) {
        sound.setGlobalVolume(set);
        EXPECT_EQ(sound.globalVolume(), std::clamp(set, 0.0, 1.0)) << set;
        EXPECT_EQ(Mix_MasterVolume(-1), mixer) << set;
    }
}

TEST(SdlSoundWithoutDevice, TracesOnceAndAnswersSilently) {
    rt::Trace trace;
    {
        rt::SdlSound sound(trace, "no-such-driver");
        EXPECT_FALSE(sound.audible());
        ASSERT_EQ(trace.lines().size(), 1u);
        // rfind with position 0 only matches at the start, so this tests the prefix and leaves the
        // rest of the line free.
        EXPECT_EQ(trace.lines()[0].rfind("sound: no audio device", 0), 0u) << trace.lines()[0];

        sound.load(kTone);
        auto a = sound.play("tone", 0, 1000, 0.4);
        auto b = sound.play("tone", 0, 0, 1);
        EXPECT_NE(a, 0);
        EXPECT_NE(b, 0);
        EXPECT_NE(a, b);
        EXPECT_FALSE(sound.playing(a));
        sound.setVolume(a, 0.2);
        sound.stop(a);
        sound.setGlobalVolume(0);
        EXPECT_EQ(sound.globalVolume(), 0);
        EXPECT_EQ(trace.lines().size(), 1u);

        EXPECT_EQ(sound.play("nope", 0, 0, 1), 0);
        EXPECT_EQ(trace.lines().back(), "sound: no sound named \"nope\"");
    }
    // Read after the inner scope has destroyed the sound. SDL_GetHint returns null for an unset
    // hint, hence the check before the string is made.
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_FALSE(driver && std::string(driver) == "no-such-driver") << "the named driver was for that start only";
}

}  // namespace
