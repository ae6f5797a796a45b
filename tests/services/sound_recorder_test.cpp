/*
 * Checks the recorder that stands in for a sound device: it keeps a list of start and stop events
 * and works out from them which looping piece is the current music. The table test replays short
 * scripts of plays and stops on a new recorder for each case, then compares the music, the starts
 * for each name and the number of recorded stops. The other tests look at the events themselves
 * and at the volumes.
 */
#include "runtime/headless/sound_recorder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One step of a case: play `name` with `loops`, or stop the channel of the `stopStart`-th play
// (0-based), or stop channel 0 when `stopStart` is -2.
struct Step {
    std::string name;
    int loops = 0;
    // The value -1 marks a play step, so it can't name a play; indexes from 0 up refer to plays
    // already made in the same case.
    int stopStart = -1;
};

Step playing(std::string name, int loops) { return {std::move(name), loops, -1}; }
// The index counts plays, not steps: after bg1 and btns are played, stopping(1) stops btns.
Step stopping(int start) { return {"", 0, start}; }

// What a case expects: `music` is empty when no looping piece is left, and `starts` needs to list
// only the names worth checking.
struct MusicCase {
    const char* what;
    std::vector<Step> steps;
    std::string music;
    std::map<std::string, int> starts;
    // Counts recorded events rather than calls. In the stale channel case stop is called twice on
    // the first play, yet only one stop is recorded.
    int stops;
};

TEST(SoundRecorder, CountsStartsAndKnowsTheMusicNowLooping) {
    const MusicCase cases[] = {
        {"music starts", {playing("bg1", 1000)}, "bg1", {{"bg1", 1}}, 0},
        {"music stopped", {playing("bg1", 1000), stopping(0)}, "", {{"bg1", 1}}, 1},
        {"music started again", {playing("bg1", 1000), stopping(0), playing("bg1", 1000)}, "bg1", {{"bg1", 2}}, 1},
        {"an effect is never music", {playing("btns", 0)}, "", {{"btns", 1}}, 0},
        {"effects over music leave it playing",
         {playing("bg1", 1000), playing("btns", 0), playing("btns", 0)}, "bg1", {{"bg1", 1}, {"btns", 2}}, 0},
        {"one piece after another", {playing("bg1", 1000), stopping(0), playing("bg21", 1000)}, "bg21",
         {{"bg1", 1}, {"bg21", 1}}, 1},
        {"a stale channel stopped again changes nothing",
         {playing("bg1", 1000), stopping(0), playing("bg21", 1000), stopping(0)}, "bg21", {{"bg1", 1}, {"bg21", 1}}, 1},
        {"stopping channel 0 changes nothing", {playing("bg1", 1000), stopping(-2)}, "bg1", {{"bg1", 1}}, 0},
        {"stopping an effect leaves the music", {playing("bg1", 1000), playing("btns", 0), stopping(1)}, "bg1",
         {{"bg1", 1}, {"btns", 1}}, 1},
        {"the newest looping piece is the music", {playing("bg1", 1000), playing("bg21", 1000)}, "bg21",
         {{"bg1", 1}, {"bg21", 1}}, 0},
        {"a sound never loaded still counts", {playing("nothing", 0)}, "", {{"nothing", 1}}, 0},
    };
    for (const MusicCase& c : cases) {
        rt::SoundRecorder sound;
        // Only bg1 is loaded. The other names are played without loading, and their starts must
        // still be counted.
        sound.load({"bg1", rt::SoundRecipe::Wave::Sine, {}});
        std::vector<rt::SoundService::Channel> channels;
        for (const Step& s : c.steps) {
            // Only plays add to `channels`, which is what keeps a step's index equal to the play's
            // number. at() throws if a case names a play that has not happened yet.
            if (s.stopStart == -1) channels.push_back(sound.play(s.name, 0, s.loops, 1));
            else sound.stop(s.stopStart == -2 ? 0 : channels.at(size_t(s.stopStart)));
        }
        EXPECT_EQ(sound.music(), c.music) << c.what;
        for (const auto& [name, n] : c.starts) EXPECT_EQ(sound.starts(name), n) << c.what << ": " << name;
        // Walks the whole event list, so a stop that was ignored must not have been recorded.
        auto stops = std::count_if(sound.events().begin(), sound.events().end(),
                                   [](const auto& e) { return e.kind == rt::SoundRecorder::Event::Kind::Stop; });
        EXPECT_EQ(stops, c.stops) << c.what;
    }
}

TEST(SoundRecorder, RecordsStartsAndStopsInOrder) {
    rt::SoundRecorder sound;
    auto music = sound.play("bg1", 0, 1000, 0.4);
    auto click = sound.play("btns", 0, 0, 1);
    sound.stop(music);
    using Kind = rt::SoundRecorder::Event::Kind;
    const auto& e = sound.events();
    // An assertion rather than an expectation, since the lines below index the three events.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_TRUE(e[0].kind == Kind::Start && e[0].name == "bg1" && e[0].loops == 1000 && e[0].volume == 0.4);
    EXPECT_TRUE(e[1].kind == Kind::Start && e[1].name == "btns" && e[1].loops == 0 && e[1].channel == click);
    // stop was given only a channel, so the recorder must find the name from the start that holds
    // it.
    EXPECT_TRUE(e[2].kind == Kind::Stop && e[2].name == "bg1" && e[2].channel == music);
    EXPECT_NE(music, 0);
    EXPECT_NE(music, click);
}

TEST(SoundRecorder, ChannelAndGlobalVolumes) {
    rt::SoundRecorder sound;
    EXPECT_EQ(sound.globalVolume(), 1);
    auto old = sound.play("bg1", 0, 1000, 1);
    sound.setVolume(old, 0.4);
    EXPECT_EQ(sound.volume(old), 0.4);
    sound.stop(old);
    auto now = sound.play("bg1", 0, 1000, 0.4);
    sound.setVolume(old, 0.9);  // stale: the new start keeps its own volume
    EXPECT_EQ(sound.volume(now), 0.4);
    // A stopped channel reads as volume 0, even after the late attempt to set it to 0.9.
    EXPECT_EQ(sound.volume(old), 0);
    sound.setGlobalVolume(0);
    EXPECT_EQ(sound.globalVolume(), 0);
    // Values above 1 are held to 1, so 7 reads back as 1.
    sound.setGlobalVolume(7);
    EXPECT_EQ(sound.globalVolume(), 1);
}

}  // namespace
