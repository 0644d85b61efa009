/*
 * Keeps textures for sprites in three maps. A vector sprite is rasterised at a stepped scale at
 * first and, once it has been asked for at one size for a few frames running, at exactly that size
 * with its transparent margin trimmed; bitmaps are decoded at their own size. Sliced composes a
 * nine-part texture from the stepped one under the same steadiness rule. EndFrame destroys
 * textures that have long been idle and moves the frame counter that Steady and Sweep compare
 * against, so it has to run once per frame. Files that failed are remembered and not tried again.
 */
#include "engine/sdl/SdlImageCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
constexpr float StepsPerOctave = 4;
constexpr int MaxTextureSide = 4096;
constexpr int BitmapBucket = 0;
// Frames in a row at one size before a sprite gets a texture of exactly that size.
constexpr int SteadyFrames = 3;
// Frames a texture may go undrawn before it is let go, and how often that is looked at.
constexpr uint64_t IdleFrames = 600;
constexpr uint64_t SweepEvery = 120;

SDL_Surface* Rasterise(const Sprite& sprite, int width, int height) {
    // A bitmap ignores the size asked for; Load takes the real one from the surface. The caller
    // frees the result.
    if (!sprite.IsVector()) return IMG_Load(sprite.FullPath().c_str());
    SDL_RWops* rw = SDL_RWFromFile(sprite.FullPath().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

const Uint32* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

bool Opaque(SDL_Surface* s, const SDL_Rect& r) {
    Uint32 a = s->format->Amask;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if ((Row(s, y)[x] & a) != a) return false;
    return true;
}

// The smallest rectangle holding every pixel that shows.
SDL_Rect Shown(SDL_Surface* s) {
    Uint32 a = s->format->Amask;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Row(s, y)[x] & a) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // A fully transparent picture still gives one pixel, as a texture can't have zero size.
    return x1 < 0 ? SDL_Rect{0, 0, 1, 1} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// 32-bit pixels with alpha, which the scans above read.
SDL_Surface* WithAlpha(SDL_Surface* s) {
    // Takes over the surface: it comes back as it is, or is freed and replaced by a copy, which is
    // null if the conversion fails.
    if (s->format->BytesPerPixel == 4 && s->format->Amask) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}
}  // namespace

SdlImageCache::~SdlImageCache() {
    for (auto* in : {&buckets, &exact, &sliced})
        for (auto& [key, entry] : *in)
            if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
}

int SdlImageCache::Bucket(float windowScale) {
    // Rounds up, so that a texture is shrunk rather than enlarged: scale 1.5 gives 2.34 and so
    // step 3, which is 1.68. The small subtraction keeps an exact step, such as scale 2, from
    // slipping into the next through rounding errors.
    return static_cast<int>(std::ceil(std::log2(std::max(windowScale, 1e-3f)) * StepsPerOctave - 1e-4f));
}

float SdlImageCache::BucketScale(int bucket) {
    return std::exp2(static_cast<float>(bucket) / StepsPerOctave);
}

// Counts the frames in a row in which a key was asked for; several calls in one frame count once.
// Frames 10, 11 and 12 make it true at 12, while a gap before 14 starts again at 1.
bool SdlImageCache::Steady(const Key& key) {
    auto [it, added] = sizes.try_emplace(key, Steadiness{0, frame});
    Steadiness& s = it->second;
    if (added || s.lastSeen + 1 == frame)
        ++s.frames;
    else if (s.lastSeen != frame)
        s.frames = 1;
    s.lastSeen = frame;
    return s.frames >= SteadyFrames;
}

SdlImageCache::Texture& SdlImageCache::Find(std::map<Key, Entry>& in, const Key& key, const Sprite& sprite,
                                            int width, int height, bool trim) {
    auto it = in.find(key);
    // A failed load is stored too, with a null texture, which is why the destructor and Sweep test
    // for null.
    if (it == in.end()) it = in.emplace(key, Entry{Load(sprite, width, height, trim), 0}).first;
    it->second.lastUsed = frame;
    return it->second.texture;
}

SdlImageCache::Texture SdlImageCache::Get(const Sprite& sprite, float windowScale, SDL_Point whole) {
    if (failed.count(sprite.FullPath())) return {};
    bool fits = whole.x > 0 && whole.y > 0 && whole.x <= MaxTextureSide && whole.y <= MaxTextureSide;
    if (sprite.IsVector() && fits) {
        Key key{sprite.FullPath(), whole.x, whole.y};
        // Until then the stepped texture serves, so a sprite that changes size isn't rasterised
        // afresh in each frame.
        if (Steady(key)) return Find(exact, key, sprite, whole.x, whole.y, true);
    }
    int bucket = sprite.IsVector() ? Bucket(windowScale) : BitmapBucket;
    // Keeps the longer side within the limit: 1000 by 500 at scale 8 is held to 4.096, giving 4096
    // by 2048.
    float scale = std::min(BucketScale(bucket),
                           MaxTextureSide / std::max(1.0f, std::max(sprite.Size().x, sprite.Size().y)));
    int w = std::max(1, static_cast<int>(std::lround(sprite.Size().x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(sprite.Size().y * scale)));
    return Find(buckets, {sprite.FullPath(), bucket, 0}, sprite, w, h, false);
}

SdlImageCache::Texture SdlImageCache::Sliced(const Sprite& sprite, float windowScale, SDL_Point size,
                                             const std::array<int, 4>& border) {
    if (failed.count(sprite.FullPath()) || size.x <= 0 || size.y <= 0 || size.x > MaxTextureSide ||
        size.y > MaxTextureSide)
        return {};
    std::string name = sprite.FullPath();
    // Slices of one size with different borders need separate textures, so the borders become part
    // of the key.
    for (int b : border) name += "|" + std::to_string(b);
    Key key{name, size.x, size.y};
    if (auto it = sliced.find(key); it != sliced.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    if (!Steady(key)) return {};
    Texture t = Compose(sprite, windowScale, size, border);
    if (t.texture) sliced.emplace(key, Entry{t, frame});
    return t;
}

// Copies the nine parts of the sprite's bucket texture, unblended, into a texture of its own.
SdlImageCache::Texture SdlImageCache::Compose(const Sprite& sprite, float windowScale, SDL_Point size,
                                              const std::array<int, 4>& border) {
    // A size of 0 by 0 asks for the stepped texture, which isn't trimmed, so the borders can be
    // measured from its edges.
    Texture source = Get(sprite, windowScale, {0, 0});
    if (!source.texture) return {};
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!target) return {};
    // During a screenshot this is the capture texture, so it has to be restored, not just reset to
    // the window.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Copying without blending keeps the alpha as it is; the tint left by earlier draws is
    // cleared.
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.texture, 255);
    const Sprite::Border& b = sprite.GetBorder();
    float kx = source.width / sprite.Size().x, ky = source.height / sprite.Size().y;
    const std::array<int, 4> dx = {0, border[0], size.x - border[1], size.x};
    const std::array<int, 4> dy = {0, border[2], size.y - border[3], size.y};
    const std::array<int, 4> sx = {0, static_cast<int>(std::lround(b.left * kx)),
                                   source.width - static_cast<int>(std::lround(b.right * kx)), source.width};
    const std::array<int, 4> sy = {0, static_cast<int>(std::lround(b.top * ky)),
                                   source.height - static_cast<int>(std::lround(b.bottom * ky)),
                                   source.height};
    for (size_t j = 0; j < 3; ++j)
        for (size_t i = 0; i < 3; ++i) {
            SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_Rect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
                SDL_RenderCopy(renderer, source.texture, &src, &dst);
        }
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return {target, size.x, size.y, {0, 0, size.x, size.y}, false};
}

SdlImageCache::Texture SdlImageCache::Load(const Sprite& sprite, int width, int height, bool trim) {
    SDL_Surface* surface = Rasterise(sprite, width, height);
    if (surface) surface = WithAlpha(surface);
    Texture t;
    if (surface) {
        SDL_Rect content = trim ? Shown(surface) : SDL_Rect{0, 0, surface->w, surface->h};
        // Shares the pixels of surface without a copy, so held is freed first.
        SDL_Surface* held = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(surface->pixels) + content.y * surface->pitch + content.x * 4, content.w,
            content.h, 32, surface->pitch, surface->format->format);
        // Width and height stay those of the whole picture while the texture holds only content;
        // DrawQuad needs both.
        if (held)
            t = {SDL_CreateTextureFromSurface(renderer, held), surface->w, surface->h, content,
                 Opaque(surface, content)};
        if (held) SDL_FreeSurface(held);
        SDL_FreeSurface(surface);
    }
    if (!t.texture) {
        failed.insert(sprite.FullPath());
        Log::Warning("Sprite '" + sprite.Path() + "' can't be drawn: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t;
}

void SdlImageCache::Sweep(std::map<Key, Entry>& in) {
    for (auto it = in.begin(); it != in.end();) {
        // With a sweep every 120 frames, a texture goes 601 to 720 frames after its last use.
        if (frame - it->second.lastUsed <= IdleFrames) {
            ++it;
            continue;
        }
        if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
        it = in.erase(it);
    }
}

void SdlImageCache::EndFrame() {
    if (++frame % SweepEvery != 0) return;
    Sweep(buckets);
    Sweep(exact);
    Sweep(sliced);
    std::erase_if(sizes, [this](const auto& s) { return frame - s.second.lastSeen > SweepEvery; });
}

}  // namespace engine
