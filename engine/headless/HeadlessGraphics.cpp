/*
 * Collects draw calls from BeginFrame on and publishes them in EndFrame as the last frame, which
 * Find and IndexOf search. Each call is stamped with the clip in force. Screenshot requests wait
 * for EndFrame, which lists them and calls back without making a picture.
 */
#include "engine/headless/HeadlessGraphics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {
std::string SourceName(const GameObject* o) {
    return o ? o->Name() : std::string();
}

}  // namespace

Rect DrawCall::Bounds() const {
    // A shape without corners also takes the box, since front() needs at least one element.
    if (kind == Kind::Text || corners.empty()) return box;
    Vec2 lo = corners.front().position, hi = lo;
    for (const Vertex& v : corners) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Corners at (1, 2) and (4, 6) give position 1, 2 and size 3, 4.
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void HeadlessGraphics::BeginFrame() {
    current.clear();
    clips.clear();
}

Rect HeadlessGraphics::CurrentClip() const {
    return clips.empty() ? Rect{0, 0, Screen::Width, Screen::Height} : clips.back();
}

void HeadlessGraphics::DrawShape(const ShapeDraw& shape, std::span<const Vertex> corners) {
    DrawCall call;
    call.source = SourceName(shape.source);
    call.sprite = shape.sprite ? shape.sprite->Path() : std::string();
    call.color = shape.color;
    // The span only borrows the corners, so they are copied to outlast the call.
    call.corners.assign(corners.begin(), corners.end());
    call.pixelScale = shape.pixelScale;
    call.clip = CurrentClip();
    current.push_back(std::move(call));
}

void HeadlessGraphics::DrawText(const TextDraw& text) {
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.source = SourceName(text.source);
    call.color = text.color;
    call.text = std::string(text.text);
    call.size = text.size;
    call.bold = text.bold;
    call.box = text.box;
    call.anchor = text.anchor;
    call.angle = text.angle;
    call.clip = CurrentClip();
    current.push_back(std::move(call));
}

void HeadlessGraphics::PushClip(const Rect& rect) {
    // Stored already cut to the outer clip, so the top entry alone is the clip in force and
    // popping it brings the outer one back.
    clips.push_back(Rect::Intersect(CurrentClip(), rect));
}

void HeadlessGraphics::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

void HeadlessGraphics::EndFrame() {
    last.swap(current);
    // Discards the frame before, so a pointer from Find is good only until the next EndFrame.
    current.clear();
    // Taken out first so that a callback may request another screenshot, which then waits for the
    // next frame.
    auto requests = std::move(pending);
    pending.clear();
    for (auto& [shot, done] : requests) {
        taken.push_back(shot);
        if (done) done("");
    }
}

void HeadlessGraphics::RequestScreenshot(const std::string& path, int superSize, ScreenshotDone done) {
    // A factor of 0 or less is recorded as 1.
    pending.push_back({{path, std::max(1, superSize)}, std::move(done)});
}

const DrawCall* HeadlessGraphics::Find(const std::string& source) const {
    auto it = std::find_if(last.begin(), last.end(), [&](const DrawCall& c) { return c.source == source; });
    return it == last.end() ? nullptr : &*it;
}

int HeadlessGraphics::IndexOf(const std::string& source) const {
    const DrawCall* c = Find(source);
    // Find points into last, whose elements are contiguous, so the difference is the index.
    return c ? static_cast<int>(c - last.data()) : -1;
}

}  // namespace engine
