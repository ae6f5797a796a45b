/*
 * Plays synthesised sounds through SDL_mixer. load() turns a recipe into a mixer chunk kept by
 * name, and play() starts it on a free mixer channel and returns a handle of its own. slots_ tells
 * what each mixer channel holds and mixerChannel_ leads from a handle back to its channel, so the
 * two change together. Without a device the calls still work, silently.
 */
#include "runtime/sound/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/sound/synth.h"
#include "runtime/sound/wav.h"

namespace rt {

namespace {

constexpr int kBufferFrames = 1024;
// Only the starting number; freeMixerChannel() doubles it when all are busy.
constexpr int kFirstChannels = 16;

// Clamped first, because SDL_mixer takes a negative volume as a question and changes nothing. With
// a maximum of 128, 0.5 gives 64 and 2.0 gives 128.
int mixerVolume(double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

}  // namespace

SdlSound::SdlSound(Trace& trace, const std::string& driver) : trace_(trace) {
    // The driver is named through a hint that lasts only for the start, so no setting of the
    // process is left changed.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    // Kept apart from open_: the subsystem may start and the device still fail, and the destructor
    // undoes just what succeeded.
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (subsystem_ && Mix_OpenAudio(kSynthRate, AUDIO_S16SYS, kSynthChannels, kBufferFrames) == 0) {
        open_ = true;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&deviceRate_, &format, &channels);
        // Chunks are held in the device's format, so offsets into them use its frame size: 2
        // channels of 16 bits make 4 bytes.
        frameBytes_ = channels * int(SDL_AUDIO_BITSIZE(format)) / 8;
        slots_.resize(size_t(Mix_AllocateChannels(kFirstChannels)));
        return;
    }
    trace_.line(std::string("sound: no audio device (") + SDL_GetError() + "), playing silently");
}

// Playback stops first, then part-way chunks go before the whole ones whose samples they point
// into, and the device closes last.
SdlSound::~SdlSound() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (int c = 0; c < int(slots_.size()); ++c) release(c);
        for (auto& [name, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The name is entered even when no chunk results, so play() knows it and returns a handle without
// sound.
void SdlSound::load(const SoundRecipe& recipe) {
    Mix_Chunk*& chunk = chunks_[recipe.name];
    if (!open_) return;
    if (chunk) {
        // Starts of the old sound go with it: a part-way chunk points into its samples.
        for (int c = 0; c < int(slots_.size()); ++c) {
            if (slots_[size_t(c)].owner == 0 || slots_[size_t(c)].sound != recipe.name) continue;
            Mix_HaltChannel(c);
            release(c);
        }
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    std::vector<int16_t> pcm = synthesise(recipe);
    if (pcm.empty()) return;
    std::vector<uint8_t> wav = wavFile(pcm, kSynthRate, kSynthChannels);
    // The 1 has the mixer close the reader. The chunk gets its own samples, so wav may go when
    // this returns.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) trace_.line("sound: cannot load \"" + recipe.name + "\" (" + Mix_GetError() + ")");
}

SoundService::Channel SdlSound::play(const std::string& name, double startMs, int loops, double volume) {
    auto known = chunks_.find(name);
    if (known == chunks_.end()) {
        trace_.line("sound: no sound named \"" + name + "\"");
        return 0;
    }
    // Taken before anything can fail: only an unknown name returns 0.
    Channel handle = next_++;
    Mix_Chunk* whole = known->second;
    if (!open_ || !whole) return handle;

    // A start part-way in plays a view of the chunk from a whole frame on; past the end, nothing.
    auto skip = Uint32(std::max(0.0, std::floor(startMs * deviceRate_ / 1000.0))) * Uint32(frameBytes_);
    if (skip >= whole->alen) return handle;
    // No samples are copied. At 44,100 frames a second and 4 bytes a frame, a start at 250 ms
    // skips 11,025 frames, or 44,100 bytes.
    Mix_Chunk* partial = skip > 0 ? Mix_QuickLoad_RAW(whole->abuf + skip, whole->alen - skip) : nullptr;
    if (skip > 0 && !partial) {
        trace_.line("sound: cannot play \"" + name + "\" (" + Mix_GetError() + ")");
        return handle;
    }

    int c = freeMixerChannel();
    if (c >= 0) {
        // A sound that ended by itself leaves its slot filled; its part-way chunk and old handle
        // are cleared here.
        release(c);
        Mix_Volume(c, mixerVolume(volume));
    }
    // The mixer counts repeats after the first playing and takes -1 as endless, so negative values
    // become 0.
    if (c < 0 || Mix_PlayChannel(c, partial ? partial : whole, std::max(loops, 0)) < 0) {
        trace_.line("sound: cannot play \"" + name + "\" (" + Mix_GetError() + ")");
        // No slot owns it yet, so it is freed here.
        if (partial) Mix_FreeChunk(partial);
        return handle;
    }
    slots_[size_t(c)] = {handle, name, partial};
    mixerChannel_[handle] = c;
    return handle;
}

// A handle whose channel has since been reused is no longer in the map, so it cannot stop the
// newer sound.
void SdlSound::stop(Channel channel) {
    int c = mixerChannelOf(channel);
    if (c < 0) return;
    Mix_HaltChannel(c);
    release(c);
}

void SdlSound::setVolume(Channel channel, double volume) {
    int c = mixerChannelOf(channel);
    if (c >= 0) Mix_Volume(c, mixerVolume(volume));
}

void SdlSound::setGlobalVolume(double volume) {
    globalVolume_ = std::clamp(volume, 0.0, 1.0);
    if (open_) Mix_MasterVolume(mixerVolume(globalVolume_));
}

bool SdlSound::playing(Channel channel) const {
    int c = mixerChannelOf(channel);
    // The handle outlasts the sound until its slot is released, so the mixer is asked as well.
    return c >= 0 && Mix_Playing(c) != 0;
}

// -1 when the mixer cannot add channels.
int SdlSound::freeMixerChannel() {
    // Only the main thread starts channels; the mixer only ever ends them, so a channel found
    // free here stays free until it is started below.
    for (int c = 0; c < int(slots_.size()); ++c)
        if (Mix_Playing(c) == 0) return c;
    // With 16 channels busy, 32 are asked for and channel 16, the first new one, is returned.
    int first = int(slots_.size());
    int now = Mix_AllocateChannels(first * 2);
    if (now <= first) return -1;
    slots_.resize(size_t(now));
    return first;
}

// Does not stop the channel: callers halt it or find it ended first. Releasing an empty slot does
// nothing.
void SdlSound::release(int c) {
    Slot& slot = slots_[size_t(c)];
    if (slot.owner != 0) mixerChannel_.erase(slot.owner);
    if (slot.partial) Mix_FreeChunk(slot.partial);
    slot = {};
}

int SdlSound::mixerChannelOf(Channel channel) const {
    auto it = mixerChannel_.find(channel);
    return it == mixerChannel_.end() ? -1 : it->second;
}

}  // namespace rt
