#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "runtime/picture.h"
#include "runtime/trace.h"

namespace rt {

// Textures of decoded pictures, by picture. A texture goes when its picture is no longer held
// by anyone but this cache's bookkeeping (checked by sweep()).
class PictureCache {
public:
    PictureCache(SDL_Renderer* target, Trace& trace) : target_(target), trace_(trace) {}
    ~PictureCache() { forgetTextures(); }
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture as it is; null when it cannot be drawn (traced once).
    SDL_Texture* texture(const PicturePtr& picture);
    // The picture's shape in white, its alpha kept: laid over it to lighten it toward white.
    SDL_Texture* silhouette(const PicturePtr& picture);
    // Lets go of the textures of pictures that are gone.
    void sweep();
    void forgetTextures();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;  // tells a live picture from a new one at the same address
        SDL_Texture* texture = nullptr;
        SDL_Texture* silhouette = nullptr;
        bool failed = false;
    };
    Entry& entryFor(const PicturePtr& picture);
    SDL_Texture* upload(const Picture& picture, bool white);

    SDL_Renderer* target_;
    Trace& trace_;
    std::unordered_map<const Picture*, Entry> entries_;
};

}  // namespace rt
