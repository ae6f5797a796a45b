#pragma once

#include <sys/types.h>

#include <string>

#include "runtime/sdl/drawing_path.h"

namespace rt {

// Finds which accelerated renderer SDL makes for a window, and for an OpenGL one its renderer
// string, in a child process: an OpenGL driver loads libraries and starts threads that stay
// in the process that made a context, so the game's process makes one only to draw with it.
// Made before the process starts any thread of its own (a forked child would find their locks
// as they were), the probe runs while the game sets itself up, and is read when the window opens.
class AcceleratedRendererProbe {
public:
    AcceleratedRendererProbe();
    ~AcceleratedRendererProbe();
    AcceleratedRendererProbe(const AcceleratedRendererProbe&) = delete;
    AcceleratedRendererProbe& operator=(const AcceleratedRendererProbe&) = delete;

    // Waits for the child's answer, a few seconds at most; a child that gives none found nothing.
    // Read once: the child is gone after it.
    AcceleratedRenderer result();

private:
    void reap();

    pid_t child_ = -1;
    int answer_ = -1;  // the read end of the pipe the child writes its answer to
};

// The renderer string of the OpenGL context that is current on this thread; empty for none.
std::string currentGlRenderer();

}  // namespace rt
