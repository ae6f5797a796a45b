#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/sdl/render/renderer.h"

namespace rt {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The stage drawn offscreen at its own size (800 x 480) by the window's renderer code, on
// SDL's software renderer: no window or video driver is needed. Null, with a trace line, when
// SDL cannot make the surface.
SurfacePtr renderStage(const Stage& stage, Trace& trace, const OverlaySource* overlay = nullptr,
                       const RendererOptions& options = {});

// Writes the stage as a PNG file; false, with a trace line, when it cannot.
bool screenshot(const Stage& stage, const std::string& file, Trace& trace, const OverlaySource* overlay = nullptr,
                const RendererOptions& options = {});

}  // namespace rt
