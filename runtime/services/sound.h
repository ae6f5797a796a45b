#pragma once

#include <string>
#include <vector>

namespace rt {

// A sound described by its notes, synthesised when it is loaded (the game ships no assets).
struct SoundRecipe {
    enum class Wave { Sine, Square, Triangle, Noise };
    struct Note {
        double hz = 440;  // 0 for a rest
        int ms = 100;
        double level = 0.5;
    };
    std::string name;
    Wave wave = Wave::Sine;
    std::vector<Note> notes;
};

// Sound playback: one-shot effects and looping music on channels.
class SoundService {
public:
    using Channel = int;  // 0: no channel
    virtual ~SoundService() = default;

    virtual void load(const SoundRecipe& recipe) = 0;
    // Starts `name` at `startMs` into it, repeated `loops` more times, at `volume` (0 to 1).
    virtual Channel play(const std::string& name, double startMs, int loops, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void setGlobalVolume(double volume) = 0;
    virtual double globalVolume() const = 0;
};

}  // namespace rt
