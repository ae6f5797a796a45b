/*
 * Uploads decoded pictures as textures on first request and hands the same ones out afterwards.
 * The plain texture and the silhouette of a picture share an entry and its failure flag, so after
 * one upload fails no other is tried for it. Entries hold the picture weakly; sweep() has to run
 * for the textures of dead pictures to go.
 */
#include "runtime/sdl/render/picture_cache.h"

#include <string>
#include <vector>

namespace rt {

namespace {
void destroy(SDL_Texture*& texture) {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}
}  // namespace

PictureCache::Entry& PictureCache::entryFor(const PicturePtr& picture) {
    Entry& entry = entries_[picture.get()];
    // owner_before compares ownership, not addresses, and works on expired pointers too. A new
    // picture at a reused address therefore fails the test, as does the empty pointer of a fresh
    // entry.
    bool samePicture = !entry.picture.owner_before(picture) && !picture.owner_before(entry.picture);
    if (!samePicture || entry.picture.expired()) {
        destroy(entry.texture);
        destroy(entry.silhouette);
        // This clears the failure flag too, so the new picture gets its own try.
        entry = Entry{picture};
    }
    return entry;
}

SDL_Texture* PictureCache::texture(const PicturePtr& picture) {
    Entry& entry = entryFor(picture);
    if (!entry.texture && !entry.failed) {
        entry.texture = upload(*picture, false);
        entry.failed = entry.texture == nullptr;
    }
    return entry.texture;
}

SDL_Texture* PictureCache::silhouette(const PicturePtr& picture) {
    Entry& entry = entryFor(picture);
    if (!entry.silhouette && !entry.failed) {
        entry.silhouette = upload(*picture, true);
        entry.failed = entry.silhouette == nullptr;
    }
    return entry.silhouette;
}

SDL_Texture* PictureCache::upload(const Picture& picture, bool white) {
    // Negative sides count as 0, which keeps the cast from wrapping to a huge size. A 2 x 3
    // picture must have 24 bytes.
    const std::size_t expected = std::size_t(picture.width > 0 ? picture.width : 0) *
                                 std::size_t(picture.height > 0 ? picture.height : 0) * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        trace_.line("picture not drawn: " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                    " pixels with " + std::to_string(picture.rgba.size()) + " bytes");
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (!texture) {
        trace_.line(std::string("picture not drawn: ") + SDL_GetError());
        return nullptr;
    }
    const int pitch = picture.width * 4;
    if (white) {
        std::vector<uint8_t> pixels(picture.rgba);
        // The size check above makes the length a multiple of 4, so i + 2 stays inside.
        for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), pitch);
    } else {
        SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), pitch);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void PictureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            destroy(it->second.texture);
            destroy(it->second.silhouette);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureCache::forgetTextures() {
    for (auto& [key, entry] : entries_) {
        destroy(entry.texture);
        destroy(entry.silhouette);
    }
    // The failure flags go as well, so a picture that failed is tried again at its next request.
    entries_.clear();
}

}  // namespace rt
