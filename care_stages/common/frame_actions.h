#pragma once

#include <functional>
#include <span>
#include <string>

#include "runtime/scripts.h"
#include "shell/sounds.h"

namespace care_stages {

using EffectSound = void (shell::Sounds::*)();

// What a clip does when it arrives at a frame: stop there; stop and run a GuidedStep (which
// tests its own screen); play an EffectSound and play on; or stop and mark a flag of the stage,
// on whatever screen.
struct FrameAction {
    enum Kind { Stop, Step, Sound, Mark };
    int frame;
    Kind kind;
    const char* name = nullptr;  // the step or the flag
    EffectSound sound = nullptr;
};

constexpr FrameAction stopAt(int frame) { return {frame, FrameAction::Stop}; }
constexpr FrameAction stepAt(int frame, const char* step) { return {frame, FrameAction::Step, step}; }
constexpr FrameAction soundAt(int frame, EffectSound sound) { return {frame, FrameAction::Sound, nullptr, sound}; }
constexpr FrameAction markAt(int frame, const char* flag) { return {frame, FrameAction::Mark, flag}; }

// The frame actions of one clip script, named by its symbols.
struct ClipScript {
    const char* name;
    std::span<const FrameAction> actions;
};

// What the frame actions call on their stage.
struct FrameCalls {
    shell::Sounds& sounds;
    std::function<void(const std::string&)> step;
    std::function<void(const std::string&)> mark;
};

// Registers each script's binder, which sets the frame actions of every new instance.
void bindClipScripts(rt::ScriptRegistry& scripts, std::span<const ClipScript> clipScripts, const FrameCalls& calls);

}  // namespace care_stages
