#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/services/sound.h"

namespace rt {

// The sound service of headless runs: nothing is heard, every start and stop is recorded in
// order. Without a clock nothing ends by itself: a sound is playing from its start until its
// channel is stopped.
class SoundRecorder : public SoundService {
public:
    struct Event {
        enum class Kind { Start, Stop };
        Kind kind;
        Channel channel;
        std::string name;
        int loops = 0;         // starts only
        double volume = 0;     // starts only
    };

    void load(const SoundRecipe& recipe) override;
    Channel play(const std::string& name, double startMs, int loops, double volume) override;
    void stop(Channel channel) override;
    void setVolume(Channel channel, double volume) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override { return globalVolume_; }

    // How many times `name` has started since launch, loaded or not.
    int starts(const std::string& name) const;
    // The most recently started sound with loops > 0 whose channel has not been stopped since,
    // or "" when none is.
    std::string music() const;
    // The volume of a channel that is playing; 0 for a stopped or unknown channel.
    double volume(Channel channel) const;
    bool loaded(const std::string& name) const { return loaded_.contains(name); }
    const std::vector<Event>& events() const { return events_; }
    // Every call as a text line, for reading when a check fails.
    const std::vector<std::string>& log() const { return log_; }

private:
    struct Playing {
        std::string name;
        int loops;
        double volume;
    };

    std::set<std::string> loaded_;
    std::map<Channel, Playing> playing_;
    std::vector<Event> events_;
    std::vector<std::string> log_;
    double globalVolume_ = 1;
    Channel nextChannel_ = 1;
};

}  // namespace rt
