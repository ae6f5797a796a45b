#include "test_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <vector>

namespace test_pictures {

Rgba pixelAt(int x, int y) {
    return {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(30 * y), 200, static_cast<uint8_t>(255 - 10 * x)};
}

std::string make(Format format, int width, int height, bool noisy) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + surface->pitch * y;
        for (int x = 0; x < width; ++x) {
            Rgba pixel = pixelAt(x, y);
            if (noisy) {
                seed = seed * 1664525 + 1013904223;
                pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                         static_cast<uint8_t>(seed >> 8), 255};
            }
            row[4 * x] = pixel.r;
            row[4 * x + 1] = pixel.g;
            row[4 * x + 2] = pixel.b;
            row[4 * x + 3] = pixel.a;
        }
    }
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 8 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    int failed = format == Format::Png    ? IMG_SavePNG_RW(surface, rw, 0)
                 : format == Format::Jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 90)
                                          : SDL_SaveBMP_RW(surface, rw, 0);
    auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (failed != 0) throw std::runtime_error(IMG_GetError());
    return std::string(buffer.data(), size);
}

}  // namespace test_pictures
