#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/services/sound.h"
#include "runtime/trace.h"

struct Mix_Chunk;

namespace rt {

// The player's sound service over SDL2_mixer. Each loaded recipe is synthesised once into a
// chunk. Every play takes a free mixer channel, adding channels when all are busy, so effects
// overlap and never cut each other off. The channel numbers handed out are handles of one start
// each: once the mixer channel behind a handle has been taken by a later start, that handle no
// longer reaches it. Without an audio device the service says so once in the trace and then
// plays nothing, while every call still answers as usual.
class SdlSound : public SoundService {
public:
    // `driver` names the SDL audio driver to open ("dummy" plays into nothing); empty: SDL's own
    // choice, which the SDL_AUDIODRIVER variable can make.
    explicit SdlSound(Trace& trace, const std::string& driver = "");
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void load(const SoundRecipe& recipe) override;
    Channel play(const std::string& name, double startMs, int loops, double volume) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override { return globalVolume_; }

    // The audio device opened: sounds are heard.
    bool audible() const { return open_; }
    // The start behind `channel` is still sounding.
    bool playing(Channel channel) const;

private:
    // One mixer channel: the handle of the start that last took it, and the chunk it plays when
    // that start began part-way into its sound (a view into the sound's own chunk).
    struct Slot {
        Channel owner = 0;
        std::string sound;
        Mix_Chunk* partial = nullptr;
    };

    int freeMixerChannel();
    // Forgets the start on mixer channel `c`; the caller has halted it or it has ended.
    void release(int c);
    int mixerChannelOf(Channel channel) const;

    Trace& trace_;
    bool subsystem_ = false;
    bool open_ = false;
    int frameBytes_ = 4;
    int deviceRate_ = 44100;
    double globalVolume_ = 1;
    Channel next_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: known but silent
    std::vector<Slot> slots_;                   // by mixer channel
    std::unordered_map<Channel, int> mixerChannel_;
};

}  // namespace rt
