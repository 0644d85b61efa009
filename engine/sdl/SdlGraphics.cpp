/*
 * Turns shapes, text and clips given in reference pixels into SDL draw calls in window pixels.
 * BeginFrame must come first: it fits the mapping, clears the target and puts the viewport at the
 * bottom of the clip stack, which the later calls rely on. DrawShape picks a plain fill, a
 * rectangle copy or a triangle fan, with textures from the image cache, and DrawText takes its
 * texture from the text cache. A requested screenshot redirects the next frame into a texture by
 * changing the mapping; EndFrame then saves it and shows it in the window before presenting.
 */
#include "engine/sdl/SdlGraphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
constexpr float AlignedTolerance = 0.01f;
constexpr std::array<int, 3> WrapAlign = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                          TTF_WRAPPED_ALIGN_RIGHT};

SDL_Color ToSdl(const Color& c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{a.x, a.y, 0, 0};
}

// The window rectangle between two corners, its edges on whole pixels so that neighbouring parts
// leave no seam.
SDL_FRect Snapped(Vec2 a, Vec2 b) {
    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, and a neighbour that starts
    // at 20.6 starts at 21 as well.
    float x0 = std::round(std::min(a.x, b.x)), y0 = std::round(std::min(a.y, b.y));
    return {x0, y0, std::round(std::max(a.x, b.x)) - x0, std::round(std::max(a.y, b.y)) - y0};
}

void Tint(SDL_Texture* texture, const SDL_Color& c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}
}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* r) : renderer(r), images(r), texts(r) {}

SdlGraphics::~SdlGraphics() {
    if (capture) SDL_DestroyTexture(capture);
}

void SdlGraphics::BeginFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    mapping = Letterbox::Fit(w, h);
    // The capture replaces the mapping, so it comes before the viewport is worked out. If it
    // fails, the requests have had their error already and the frame goes to the window.
    if (!pending.empty() && !BeginCapture()) pending.clear();
    Rect v = mapping.Viewport();
    viewport = {static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
                static_cast<int>(std::ceil(v.width)), static_cast<int>(std::ceil(v.height))};
    // The previous frame's clip is still set and would cut off the bars, which lie outside it.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color bg = ToSdl(clearColor);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);
    FillBars(w, h);
    clips.assign(1, viewport);
    ApplyClip();
}

// Black beside (or above and below) the picture.
void SdlGraphics::FillBars(int width, int height) {
    const std::array<SDL_Rect, 4> bars = {
        {{0, 0, viewport.x, height},
         {viewport.x + viewport.w, 0, width - viewport.x - viewport.w, height},
         {0, 0, width, viewport.y},
         {0, viewport.y + viewport.h, width, height - viewport.y - viewport.h}}};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
}

void SdlGraphics::ApplyClip() {
    SDL_RenderSetClipRect(renderer, &clips.back());
}

void SdlGraphics::PushClip(const Rect& rect) {
    // Reference y runs up and window y down, so the rectangle's top edge, Max().y, gives the upper
    // left window corner.
    Vec2 lo = ToWindow({rect.x, rect.Max().y}), hi = ToWindow({rect.Max().x, rect.y});
    SDL_Rect r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
               static_cast<int>(std::ceil(hi.x - lo.x)), static_cast<int>(std::ceil(hi.y - lo.y))};
    // Cutting with the enclosing clip means a nested one can narrow the area but not widen it.
    clips.push_back(Intersect(clips.back(), r));
    ApplyClip();
}

// The viewport entry stays even after one pop too many, so clips.back() remains valid.
void SdlGraphics::PopClip() {
    if (clips.size() > 1) clips.pop_back();
    ApplyClip();
}

// True for four corners that go round a rectangle beginning with a horizontal edge. A quad turned
// by 90 degrees begins with a vertical one and is drawn as a polygon.
bool SdlGraphics::AxisAligned(std::span<const Vertex> c) {
    return c.size() == 4 && std::fabs(c[0].position.y - c[1].position.y) < AlignedTolerance &&
           std::fabs(c[1].position.x - c[2].position.x) < AlignedTolerance &&
           std::fabs(c[2].position.y - c[3].position.y) < AlignedTolerance &&
           std::fabs(c[3].position.x - c[0].position.x) < AlignedTolerance;
}

void SdlGraphics::DrawShape(const ShapeDraw& shape, std::span<const Vertex> corners) {
    if (shape.color.a <= 0 || corners.size() < 3 || clips.back().w <= 0 || clips.back().h <= 0) return;
    SDL_Color tint = ToSdl(shape.color);
    bool aligned = AxisAligned(corners);
    if (!shape.sprite) {
        if (aligned)
            FillQuad(tint, corners);
        else
            DrawPolygon(nullptr, tint, corners);
        return;
    }
    Vec2 uvSpan = corners[2].uv - corners[0].uv;
    // A quad showing the full picture asks the cache for a texture of exactly its snapped size. A
    // quad with part of it, or a turned shape, passes 0 by 0 and gets a stepped size.
    bool whole = aligned && std::fabs(uvSpan.x) == 1 && std::fabs(uvSpan.y) == 1;
    SDL_FRect drawn = Snapped(ToWindow(corners[0].position), ToWindow(corners[2].position));
    SDL_Point size{whole ? static_cast<int>(drawn.w) : 0, whole ? static_cast<int>(drawn.h) : 0};
    SdlImageCache::Texture texture = images.Get(*shape.sprite, shape.pixelScale * mapping.scale, size);
    if (!texture.texture) return;
    Tint(texture.texture, tint);
    // Blending is skipped only when neither the texture nor the tint lets anything through.
    SDL_SetTextureBlendMode(texture.texture,
                            texture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (aligned)
        DrawQuad(texture, corners);
    else
        DrawPolygon(texture.texture, tint, corners);
}

void SdlGraphics::FillQuad(const SDL_Color& tint, std::span<const Vertex> c) {
    Vec2 a = ToWindow(c[0].position), b = ToWindow(c[2].position);
    SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    SDL_SetRenderDrawBlendMode(renderer, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer, &dst);
}

// A rectangle on the screen's axes: one copy (mirrored when its corners or picture run backwards), pixel
// for pixel when the texture has the drawn size. Only the part of the picture the texture holds is drawn.
void SdlGraphics::DrawQuad(const SdlImageCache::Texture& texture, std::span<const Vertex> c) {
    Vec2 a = ToWindow(c[0].position), b = ToWindow(c[2].position);
    SDL_FRect dst = Snapped(a, b);
    if (dst.w <= 0 || dst.h <= 0) return;
    Vec2 uv0 = c[0].uv, uv2 = c[2].uv;
    int tw = texture.width, th = texture.height;
    // Texture rows count from the top and v from the bottom: v from 0.5 to 1 on a picture 100 high
    // gives row 0 and height 50.
    SDL_Rect src{static_cast<int>(std::lround(std::min(uv0.x, uv2.x) * tw)),
                 static_cast<int>(std::lround((1 - std::max(uv0.y, uv2.y)) * th)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(std::fabs(uv2.x - uv0.x) * tw)));
    src.h = std::max(1, static_cast<int>(std::lround(std::fabs(uv2.y - uv0.y) * th)));
    // Window y runs down while the picture's v runs up.
    bool flipX = (uv2.x - uv0.x) * (b.x - a.x) < 0;
    bool flipY = (uv2.y - uv0.y) * (b.y - a.y) > 0;
    SDL_Rect held{};
    // A trimmed texture holds only the part that shows. Outside it the picture is transparent, so
    // no overlap means nothing to draw.
    if (!SDL_IntersectRect(&src, &texture.content, &held)) return;
    float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    // The margin that was trimmed off before the held part. With src 0 to 100 and held 10 to 40 it
    // is 10, or 60 when flipped, because the right margin then comes first.
    float left = static_cast<float>(flipX ? src.x + src.w - held.x - held.w : held.x - src.x);
    float top = static_cast<float>(flipY ? src.y + src.h - held.y - held.h : held.y - src.y);
    SDL_FRect part{dst.x + left * sx, dst.y + top * sy, static_cast<float>(held.w) * sx,
                   static_cast<float>(held.h) * sy};
    SDL_Rect from{held.x - texture.content.x, held.y - texture.content.y, held.w, held.h};
    if (!flipX && !flipY) {
        SDL_RenderCopyF(renderer, texture.texture, &from, &part);
        return;
    }
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, texture.texture, &from, &part, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlGraphics::DrawSliced(const ShapeDraw& shape, const SliceDraw& s) {
    const Affine2D& m = s.toScreen;
    bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    if (!shape.sprite || !upright || shape.color.a <= 0) return Graphics::DrawSliced(shape, s);
    // Grid lines on whole pixels: parts that meet in the picture meet on the screen.
    std::array<int, 4> gx{}, gy{};
    for (size_t i = 0; i < 4; ++i) {
        gx[i] = static_cast<int>(std::lround(ToWindow(m.Apply({s.xs[i], 0})).x));
        gy[i] = static_cast<int>(std::lround(ToWindow(m.Apply({0, s.ys[i]})).y));
    }
    // Window y falls as the index rises: gy[3] is the top edge and gy[0] the bottom.
    SDL_Rect dst{gx[0], gy[3], gx[3] - gx[0], gy[0] - gy[3]};
    // Left, right, top, bottom in drawn pixels, the order in which the cache's Compose reads them.
    const std::array<int, 4> border = {gx[1] - gx[0], gx[3] - gx[2], gy[2] - gy[3], gy[0] - gy[1]};
    SdlImageCache::Texture t =
        images.Sliced(*shape.sprite, shape.pixelScale * mapping.scale, {dst.w, dst.h}, border);
    // Composing may have switched the render target, so the clip is set again before anything is
    // drawn.
    ApplyClip();
    // There is no texture until the size has held for a few frames; the base class draws the slice
    // until then.
    if (!t.texture) return Graphics::DrawSliced(shape, s);
    Tint(t.texture, ToSdl(shape.color));
    SDL_RenderCopy(renderer, t.texture, nullptr, &dst);
}

// Corners in the vertex colour: a texture keeps its own colour mod white for this.
void SdlGraphics::DrawPolygon(SDL_Texture* texture, const SDL_Color& tint, std::span<const Vertex> corners) {
    if (texture)
        Tint(texture, {255, 255, 255, 255});
    else
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    vertices.clear();
    indices.clear();
    for (const Vertex& v : corners) {
        Vec2 p = ToWindow(v.position);
        // Apart from turning v over, the uv can be used as they are: trimmed textures are only
        // asked for by aligned quads, which don't come here.
        vertices.push_back({{p.x, p.y}, tint, {v.uv.x, 1 - v.uv.y}});
    }
    // A fan around corner 0, which suits convex outlines: five corners give 0 1 2, 0 2 3 and 0 3
    // 4.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlGraphics::DrawText(const TextDraw& t) {
    int pixels = static_cast<int>(std::lround(t.size * mapping.scale));
    if (t.text.empty() || pixels < 1 || t.color.a <= 0) return;
    size_t column = static_cast<size_t>(t.anchor) % 3;
    int wrap = t.wrap ? std::max(1, static_cast<int>(t.box.width * mapping.scale)) : 0;
    SdlTextCache::Rendered r = texts.Get(t.text, pixels, t.bold, wrap, WrapAlign[column]);
    if (!r.texture) return;
    const float room = t.box.width * mapping.scale;
    // Glyph widths don't scale exactly with the size, so a second try may be needed.
    for (int tries = 0; t.shrinkToFit && r.width > room && room >= 1 && pixels > 1 && tries < 3; ++tries) {
        // Shrinks in proportion, and by at least one pixel so that each try makes progress: 30
        // pixels at width 200 in a room of 150 become 22.
        pixels =
            std::max(1, std::min(pixels - 1, static_cast<int>(pixels * room / static_cast<float>(r.width))));
        r = texts.Get(t.text, pixels, t.bold, wrap, WrapAlign[column]);
        if (!r.texture) return;
    }
    Vec2 topLeft = ToWindow({t.box.x, t.box.Max().y});
    Vec2 box{t.box.width * mapping.scale, t.box.height * mapping.scale};
    float h = TextAlignment::Horizontal(t.anchor), v = TextAlignment::Vertical(t.anchor);
    // The spare room is shared out by h and v: 0 and 1 put the text at the upper left, 0.5 and 0.5
    // in the middle.
    SDL_FRect dst{topLeft.x + (box.x - r.width) * h, topLeft.y + (box.y - r.height) * (1 - v),
                  static_cast<float>(r.width), static_cast<float>(r.height)};
    Tint(r.texture, ToSdl(t.color));
    if (t.angle == 0) {
        SDL_RenderCopyF(renderer, r.texture, nullptr, &dst);
        return;
    }
    // Text turns about the middle of its box, which SDL wants relative to dst. SDL turns
    // clockwise, hence the minus.
    SDL_FPoint centre{topLeft.x + box.x * 0.5f - dst.x, topLeft.y + box.y * 0.5f - dst.y};
    SDL_RenderCopyExF(renderer, r.texture, nullptr, &dst, -t.angle, &centre, SDL_FLIP_NONE);
}

// Only queues the request; the capture begins with the next BeginFrame, unless one is already
// running, which then serves this request too.
void SdlGraphics::RequestScreenshot(const std::string& path, int superSize, ScreenshotDone done) {
    pending.push_back({path, std::max(1, superSize), std::move(done)});
}

// Draws the frame into a texture superSize times the picture's size instead of the window.
bool SdlGraphics::BeginCapture() {
    // One capture serves the whole queue, and the first request sets its size.
    int k = pending.front().superSize;
    Rect v = mapping.Viewport();
    int w = std::max(1, static_cast<int>(std::lround(v.width * k)));
    int h = std::max(1, static_cast<int>(std::lround(v.height * k)));
    capture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!capture || SDL_SetRenderTarget(renderer, capture) != 0) {
        std::string error = std::string("the frame can't be captured: ") + SDL_GetError();
        for (auto& shot : pending)
            if (shot.done) shot.done(error);
        if (capture) SDL_DestroyTexture(capture);
        capture = nullptr;
        return false;
    }
    mapping = Letterbox{mapping.scale * k, {0, 0}};
    return true;
}

void SdlGraphics::FinishCapture() {
    int w = 0, h = 0;
    SDL_QueryTexture(capture, nullptr, nullptr, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string error;
    // Reads from the current render target, so this has to run before the target goes back to the
    // window.
    if (!surface ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch))
        error = std::string("the frame can't be read: ") + SDL_GetError();
    for (auto& shot : pending) {
        std::string why = error;
        if (why.empty() && IMG_SavePNG(surface, shot.path.c_str()) != 0)
            why = "'" + shot.path + "' can't be written: " + IMG_GetError();
        if (shot.done) shot.done(why);
    }
    pending.clear();
    if (surface) SDL_FreeSurface(surface);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // The window got nothing this frame, so the capture is scaled into the freshly fitted picture
    // area over black.
    mapping = Letterbox::Fit(ow, oh);
    SDL_FRect shown{mapping.offset.x, mapping.offset.y, mapping.Viewport().width, mapping.Viewport().height};
    SDL_RenderCopyF(renderer, capture, nullptr, &shown);
    SDL_DestroyTexture(capture);
    capture = nullptr;
}

void SdlGraphics::EndFrame() {
    if (capture) FinishCapture();
    SDL_RenderPresent(renderer);
    images.EndFrame();
    texts.EndFrame();
}

}  // namespace engine
