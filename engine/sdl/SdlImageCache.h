#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace engine {

class Sprite;

// Sprite textures. Vector sprites are rasterised at the size they are drawn, rounded up to steps of
// a quarter octave; a sprite drawn whole at the same size for a few frames running gets a texture of
// exactly that size, which copies pixel for pixel (much the fastest on the software renderer).
// PNGs load once. Textures not drawn for a while are let go.
class SdlImageCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        // The size of the whole picture.
        int width = 0, height = 0;
        // The part of the picture the texture holds: textures of exact size leave out the picture's
        // transparent margins, which then cost nothing to draw.
        SDL_Rect content{};
        // Every pixel held is opaque, so it can be copied without blending.
        bool opaque = false;
    };

    explicit SdlImageCache(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlImageCache();
    SdlImageCache(const SdlImageCache&) = delete;
    SdlImageCache& operator=(const SdlImageCache&) = delete;

    // The texture for the sprite at windowScale window pixels per sprite pixel. whole is the drawn
    // size in window pixels when the whole sprite is drawn upright, {0, 0} otherwise. No texture when
    // the file can't be read (said once in the log).
    Texture Get(const Sprite& sprite, float windowScale, SDL_Point whole);
    // The sprite 9-sliced to size window pixels, its borders (left, right, top, bottom) as given, once
    // it has been drawn so for a few frames running; no texture before that. Changes the render
    // target while it composes the picture, and puts it back.
    Texture Sliced(const Sprite& sprite, float windowScale, SDL_Point size, const std::array<int, 4>& border);
    // Called once a frame.
    void EndFrame();

private:
    struct Entry {
        Texture texture;
        uint64_t lastUsed;
    };
    struct Steadiness {
        int frames;
        uint64_t lastSeen;
    };
    using Key = std::tuple<std::string, int, int>;

    // The rasterising size step for a scale (window pixels per sprite pixel).
    static int Bucket(float windowScale);
    static float BucketScale(int bucket);

    Texture Load(const Sprite& sprite, int width, int height, bool trim);
    Texture Compose(const Sprite& sprite, float windowScale, SDL_Point size,
                    const std::array<int, 4>& border);
    Texture& Find(std::map<Key, Entry>& in, const Key& key, const Sprite& sprite, int width, int height,
                  bool trim);
    bool Steady(const Key& key);
    void Sweep(std::map<Key, Entry>& in);

    SDL_Renderer* renderer;
    std::map<Key, Entry> buckets;
    std::map<Key, Entry> exact;
    std::map<Key, Entry> sliced;
    std::map<Key, Steadiness> sizes;
    std::set<std::string> failed;
    uint64_t frame = 0;
};

}  // namespace engine
