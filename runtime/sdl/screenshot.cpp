#include "runtime/sdl/screenshot.h"

#include <SDL_image.h>

namespace rt {

namespace {
struct SdlRendererFree {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
}  // namespace

SurfacePtr renderStage(const Stage& stage, Trace& trace, const OverlaySource* overlay,
                       const RendererOptions& options) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, int(Stage::kWidth), int(Stage::kHeight), 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) {
        trace.line(std::string("cannot make the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SDL_Renderer, SdlRendererFree> software(SDL_CreateSoftwareRenderer(surface.get()));
    if (!software) {
        trace.line(std::string("cannot draw offscreen: ") + SDL_GetError());
        return nullptr;
    }
    {
        // The renderer's textures belong to the software renderer and go before it.
        Renderer renderer(software.get(), trace, options);
        renderer.render(stage, Letterbox::fit(Stage::kWidth, Stage::kHeight), overlay);
        SDL_RenderPresent(software.get());
    }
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
