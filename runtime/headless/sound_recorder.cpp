/*
 * Keeps a table of the channels now playing beside two histories, the start and stop events and
 * the text log. play adds a table entry, setVolume changes it and stop erases it; the queries read
 * either the table or the events. Volumes are clamped to 0 to 1 before they are stored.
 */
#include "runtime/headless/sound_recorder.h"

#include <algorithm>

#include "runtime/text_format.h"

namespace rt {

void SoundRecorder::load(const SoundRecipe& recipe) {
    loaded_.insert(recipe.name);
    log_.push_back("load " + recipe.name);
}

SoundService::Channel SoundRecorder::play(const std::string& name, double startMs, int loops, double volume) {
    // Numbers count up and are not reused, so a stale channel number cannot stop or change a newer
    // sound.
    Channel channel = nextChannel_++;
    volume = std::clamp(volume, 0.0, 1.0);
    playing_[channel] = {name, loops, volume};
    events_.push_back({Event::Kind::Start, channel, name, loops, volume});
    log_.push_back("play " + name + " at " + formatNumber(startMs) + " ms, loops " + std::to_string(loops) + ", volume " +
                   formatNumber(volume) + " -> channel " + std::to_string(channel) + (loaded(name) ? "" : " (not loaded)"));
    return channel;
}

void SoundRecorder::stop(Channel channel) {
    auto it = playing_.find(channel);
    // A repeated stop or an unknown channel leaves no event and no log line.
    if (it == playing_.end()) return;
    events_.push_back({Event::Kind::Stop, channel, it->second.name});
    log_.push_back("stop channel " + std::to_string(channel) + " (" + it->second.name + ")");
    // Erased last, since the event and the log line read the name through the iterator.
    playing_.erase(it);
}

void SoundRecorder::setVolume(Channel channel, double volume) {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return;
    it->second.volume = std::clamp(volume, 0.0, 1.0);
    log_.push_back("volume channel " + std::to_string(channel) + " " + formatNumber(it->second.volume));
}

void SoundRecorder::setGlobalVolume(double volume) {
    globalVolume_ = std::clamp(volume, 0.0, 1.0);
    log_.push_back("global volume " + formatNumber(globalVolume_));
}

// Counts from the history rather than the table, so sounds stopped since are included.
int SoundRecorder::starts(const std::string& name) const {
    return int(std::count_if(events_.begin(), events_.end(),
                             [&](const Event& e) { return e.kind == Event::Kind::Start && e.name == name; }));
}

std::string SoundRecorder::music() const {
    // Channels are numbered in start order, so the last looping one is the newest.
    for (auto it = playing_.rbegin(); it != playing_.rend(); ++it)
        if (it->second.loops > 0) return it->second.name;
    return "";
}

double SoundRecorder::volume(Channel channel) const {
    auto it = playing_.find(channel);
    return it == playing_.end() ? 0 : it->second.volume;
}

}  // namespace rt
