#include "runtime/web/decode_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "runtime/web/picture_size.h"

namespace rt {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct RwClose {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

// The formats pictures come in; other loaders of SDL_image are never reached.
struct Format {
    int (*is)(SDL_RWops*);
    const char* type;
};
constexpr Format formats[] = {{IMG_isPNG, "PNG"}, {IMG_isJPG, "JPG"}};

DecodedPicture refuse(std::string reason) { return {nullptr, std::move(reason)}; }

std::string tooLarge(long width, long height, int maxSide) {
    return "picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is too large (at most " + std::to_string(maxSide) + " a side)";
}

}  // namespace

DecodedPicture decodePicture(std::string_view bytes, int maxSide) {
    if (bytes.empty()) return refuse("picture is empty");
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return refuse("picture file is too large");
    if (auto declared = declaredPictureSize(bytes); declared && (declared->width > maxSide || declared->height > maxSide))
        return refuse(tooLarge(declared->width, declared->height, maxSide));

    std::unique_ptr<SDL_RWops, RwClose> rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) return refuse(std::string("cannot read picture bytes: ") + SDL_GetError());
    const Format* format = nullptr;
    for (const Format& candidate : formats)
        if (candidate.is(rw.get())) format = &candidate;
    if (!format) return refuse("not a PNG or JPEG picture");

    SurfacePtr loaded(IMG_LoadTyped_RW(rw.get(), 0, format->type));
    if (!loaded) return refuse(std::string("picture does not decode: ") + IMG_GetError());
    if (loaded->w > maxSide || loaded->h > maxSide) return refuse(tooLarge(loaded->w, loaded->h, maxSide));
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return refuse(std::string("picture does not convert to RGBA: ") + SDL_GetError());

    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    picture->rgba.resize(row * rgba->h);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture->rgba.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
    SDL_UnlockSurface(rgba.get());
    return {std::move(picture), {}};
}

}  // namespace rt
