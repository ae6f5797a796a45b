/*
 * Draws a stage into a surface in memory and can save that surface as a PNG. Saving runs the same
 * drawing call first, and a failure at either step ends the work with null or false.
 */
#include "runtime/sdl/screenshot.h"

#include <SDL_image.h>

namespace rt {

SurfacePtr renderStage(const Stage& stage, Trace& trace, const OverlaySource* overlay,
                       const RendererOptions& options) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, int(Stage::kWidth), int(Stage::kHeight), 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) {
        trace.line(std::string("cannot make the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    // A renderer's first frame is always drawn, unless it could not draw at all (and said why).
    Renderer renderer(surface.get(), trace, options);
    // The surface was made before the renderer that holds its raw pointer, so on both returns the
    // renderer is destroyed while the pixels still exist.
    if (!renderer.render(stage, Letterbox::fit(Stage::kWidth, Stage::kHeight), overlay)) return nullptr;
    return surface;
}

bool screenshot(const Stage& stage, const std::string& file, Trace& trace, const OverlaySource* overlay,
                const RendererOptions& options) {
    SurfacePtr surface = renderStage(stage, trace, overlay, options);
    if (!surface) return false;
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        trace.line("cannot write the screenshot " + file + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace rt
