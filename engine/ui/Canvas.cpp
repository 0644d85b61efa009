/*
 * Flattens a canvas's object tree into a depth-first list and walks that list both to draw and to
 * find the object under a point, so the two agree on order and clipping. The list is rebuilt when
 * the engine's structure version changes, while rectangles are computed afresh on each walk.
 * Drawing takes canvases bottom first; hit testing takes them top first and, within one canvas,
 * lets the last match win.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// A disabled mask stays in the node list, so its state has to be tested on each walk.
bool Masks(const Canvas::Node& n) {
    return n.mask && n.mask->IsEnabled();
}

// An inactive object drops its whole subtree. A parent is stored before its children, which lets
// WalkCanvas work in a single forward pass.
void Flatten(GameObject& o, bool isRoot, int parent, std::vector<Canvas::Node>& out) {
    if (!o.ActiveSelf()) return;
    // The canvas's own RectTransform is ignored: its node takes the screen rectangle unchanged.
    Canvas::Node node{
        &o, isRoot ? nullptr : o.GetComponent<RectTransform>(), {}, o.GetComponent<RectMask>(), parent, 0};
    for (const auto& c : o.Components())
        if (auto* graphic = dynamic_cast<const Graphic*>(c.get())) node.graphics.push_back(graphic);
    int index = static_cast<int>(out.size());
    out.push_back(std::move(node));
    for (size_t i = 0; i < o.ChildCount(); ++i) Flatten(*o.GetChild(i), false, index, out);
    // Indexed anew because the recursion may have reallocated the vector. For a root with two leaf
    // children the ends are 3, 2 and 3.
    out[index].end = static_cast<int>(out.size());
}

// Visits the canvas's active objects in drawing order. enter returns whether the object cuts its
// descendants to its rectangle; leave runs after them for such an object.
template <class Enter, class Leave>
void WalkCanvas(const Canvas& canvas, Enter& enter, Leave& leave) {
    const auto& nodes = canvas.Nodes();
    std::vector<UiGeometry> geometry(nodes.size());
    std::vector<int> open;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Node i lies outside each open mask whose end it has reached; the innermost is closed
        // first.
        while (!open.empty() && static_cast<int>(i) >= nodes[open.back()].end) {
            leave(*nodes[open.back()].object);
            open.pop_back();
        }
        const Canvas::Node& n = nodes[i];
        const UiGeometry& parent = n.parent < 0 ? Canvas::ScreenRoot() : geometry[n.parent];
        // An object without a RectTransform passes its parent's geometry on to its children.
        geometry[i] = n.rect ? n.rect->Compute(parent) : parent;
        // The clip opens after enter has handled the object's own graphics, so a mask cuts its
        // descendants but not itself.
        if (enter(n, geometry[i])) open.push_back(static_cast<int>(i));
    }
    for (; !open.empty(); open.pop_back()) leave(*nodes[open.back()].object);
}
}  // namespace

Canvas::Canvas() {
    Presentation::Attach();
}

UiGeometry Canvas::ScreenRoot() {
    return {Affine2D{}, {0, 0, Screen::Width, Screen::Height}};
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Engine::Current().FindObjectsOfType<Canvas>()) {
        GameObject* parent = c->GetGameObject().Parent();
        if (c->IsActiveAndEnabled() && !(parent && parent->GetComponentInParent<Canvas>()))
            roots.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

const std::vector<Canvas::Node>& Canvas::Nodes() const {
    uint64_t version = Engine::Current().StructureVersion();
    if (version != nodesVersion) {
        nodes.clear();
        Flatten(GetGameObject(), true, -1, nodes);
        nodesVersion = version;
    }
    // The reference stays valid as the member, but its contents are replaced at the next rebuild.
    return nodes;
}

void Canvas::DrawAll(Graphics& graphics) {
    auto enter = [&](const Node& n, const UiGeometry& g) {
        for (const Graphic* graphic : n.graphics)
            if (graphic->IsEnabled()) graphic->DrawUi(graphics, g);
        if (!Masks(n)) return false;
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
    auto enter = [&](const Node& n, const UiGeometry& g) {
        // No early exit: a later node draws above, so it must overwrite an earlier hit.
        for (const Graphic* graphic : n.graphics)
            if (graphic->IsEnabled() && graphic->raycastTarget && inside() && g.Contains(screen))
                hit = n.object;
        if (!Masks(n)) return false;
        // Intersecting with the enclosing clip means inside need only test the top entry. Spans
        // 0..100 and 50..200 leave 50..100.
        clips.push_back(clips.empty() ? g.Bounds() : Rect::Intersect(clips.back(), g.Bounds()));
        return true;
    };
    auto leave = [&](GameObject&) { clips.pop_back(); };
    auto roots = Roots();
    for (auto it = roots.rbegin(); it != roots.rend() && !hit; ++it) WalkCanvas(**it, enter, leave);
    return hit;
}

}  // namespace engine
