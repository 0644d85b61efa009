/*
 * Draws the screen-space interface and finds what lies under a pointer, using one shared tree walk
 * for both so that drawing order and hit order agree. Roots picks and sorts the canvases; DrawAll
 * goes through them bottom first, Raycast top first. Each passes Walk an enter and a leave
 * callback that keep a stack of clip rectangles.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Presentation.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace engine {
namespace {
bool Masks(const GameObject& o) {
    const RectMask* mask = o.GetComponent<RectMask>();
    return mask && mask->IsEnabled();
}

// Visits the active objects under root in drawing order. enter returns whether the object cuts its
// descendants to its rectangle; leave runs after them for such an object.
template <class Enter, class Leave>
void Walk(GameObject& o, const UiGeometry& parent, bool isRoot, Enter& enter, Leave& leave) {
    // An inactive object hides its whole subtree.
    if (!o.ActiveSelf()) return;
    // The canvas object itself takes the screen's geometry even if it has a RectTransform. Further
    // down, an object without one hands its parent's geometry on unchanged.
    const RectTransform* rt = isRoot ? nullptr : o.GetComponent<RectTransform>();
    UiGeometry g = rt ? rt->Compute(parent) : parent;
    bool clips = enter(o, g);
    for (size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.GetChild(i), g, false, enter, leave);
    // Runs only when enter returned true, which keeps clip pushes and pops in balance.
    if (clips) leave(o);
}

template <class Enter, class Leave>
void WalkCanvas(Canvas& canvas, Enter& enter, Leave& leave) {
    Walk(canvas.GetGameObject(), Canvas::ScreenRoot(), true, enter, leave);
}
}  // namespace

Canvas::Canvas() { Presentation::Attach(); }

UiGeometry Canvas::ScreenRoot() { return {Affine2D{}, {0, 0, Screen::Width, Screen::Height}}; }

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Engine::Current().FindObjectsOfType<Canvas>()) {
        // The search starts at the parent because the canvas would otherwise find itself.
        GameObject* parent = c->GetGameObject().Parent();
        if (c->IsActiveAndEnabled() && !(parent && parent->GetComponentInParent<Canvas>())) roots.push_back(c);
    }
    // Stable, so canvases of equal sortingOrder keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Canvas::DrawAll(Graphics& graphics) {
    auto enter = [&](GameObject& o, const UiGeometry& g) {
        for (const auto& c : o.Components())
            if (auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->IsEnabled())
                graphic->DrawUi(graphics, g);
        // The clip is pushed after the object's own graphics are drawn, so a mask cuts its
        // descendants and not itself.
        if (!Masks(o)) return false;
        graphics.PushClip(g.Bounds());
        return true;
    };
    auto leave = [&](GameObject&) { graphics.PopClip(); };
    for (Canvas* canvas : Roots()) WalkCanvas(*canvas, enter, leave);
}

GameObject* Canvas::Raycast(Vec2 screen) {
    GameObject* hit = nullptr;
    std::vector<Rect> clips;
    auto inside = [&] { return clips.empty() || clips.back().Contains(screen); };
    auto enter = [&](GameObject& o, const UiGeometry& g) {
        for (const auto& c : o.Components()) {
            auto* graphic = dynamic_cast<const Graphic*>(c.get());
            // A later match overwrites an earlier one, since what is visited later is drawn above.
            if (graphic && graphic->IsEnabled() && graphic->raycastTarget && inside() && g.Contains(screen))
                hit = &o;
        }
        if (!Masks(o)) return false;
        // Each entry is already cut by those outside it, so testing the last is enough: 0 to 100
        // inside 50 to 150 leaves 50 to 100.
        clips.push_back(clips.empty() ? g.Bounds() : Rect::Intersect(clips.back(), g.Bounds()));
        return true;
    };
    auto leave = [&](GameObject&) { clips.pop_back(); };
    auto roots = Roots();
    for (auto it = roots.rbegin(); it != roots.rend() && !hit; ++it) WalkCanvas(**it, enter, leave);
    return hit;
}

}  // namespace engine
