/*
 * Turns queued raw pointer input into handler calls on game objects. The backend's calls append to
 * queue, and Dispatch replays them in order: an event is ray-cast, matched to the nearest object
 * up the parent chain with an enabled handler, and delivered through Execute. A PointerState per
 * pointer id links the steps: HandleDown picks the press, click and drag targets, HandleMove may
 * start the drag, and HandleUp delivers the release, then a click or a drop, and clears the
 * targets. Keys take a separate path and become visible at BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Execute.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// The first object from start up through its parents with an enabled handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    // A disabled handler doesn't end the search: with a disabled button inside an enabled one, the
    // outer button takes the event.
    for (GameObject* o = start; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
    return nullptr;
}

// Innermost first, from o up to its root; a null o gives an empty chain.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o; o = o->Parent()) out.push_back(o);
    return out;
}
}  // namespace

void Input::PointerDown(int id, Vec2 screen) {
    queue.push_back({RawKind::Down, id, screen});
}
void Input::PointerMove(int id, Vec2 screen) {
    queue.push_back({RawKind::Move, id, screen});
}
void Input::PointerUp(int id, Vec2 screen) {
    queue.push_back({RawKind::Up, id, screen});
}
void Input::Scroll(Vec2 screen, Vec2 notches) {
    queue.push_back({RawKind::Scroll, 0, screen, notches});
}
void Input::KeyDown(Key key) {
    keysQueued.insert(key);
}

void Input::BeginFrame() {
    // Keys queued since the last call become this frame's set and the old set is dropped, so a
    // press is seen for one frame. A key queued twice counts once.
    keysDown.swap(keysQueued);
    keysQueued.clear();
}

GameObject* Input::Raycast(Vec2 screen) const {
    if (uiRaycaster)
        if (GameObject* hit = uiRaycaster(screen)) return hit;
    Camera* cam = Camera::Main();
    if (!cam) return nullptr;
    Collider2D* c = Engine::Current().GetPhysics().HitTest(cam->ScreenToWorldPoint(screen).XY());
    return c ? &c->GetGameObject() : nullptr;
}

void Input::Dispatch() {
    std::vector<Raw> batch;
    // The queue is emptied before any handler runs, so input queued by a handler waits for the
    // next Dispatch and can't disturb this loop.
    batch.swap(queue);
    for (const Raw& r : batch) {
        switch (r.kind) {
            case RawKind::Down:
                HandleDown(r);
                break;
            case RawKind::Move:
                HandleMove(r);
                break;
            case RawKind::Up:
                HandleUp(r);
                break;
            case RawKind::Scroll:
                HandleScroll(r);
                break;
        }
    }
}

void Input::Fill(PointerState& p, GameObject* hit) {
    p.data.hit = hit;
    p.data.pointerPress = p.press.Get();
    // Stays null until the drag has started, although p.drag is already picked at the press.
    p.data.pointerDrag = p.data.dragging ? p.drag.Get() : nullptr;
}

void Input::HandleDown(const Raw& r) {
    PointerState& p = pointers[r.id];
    // A second down without an up ends the old press at its last position, so that press still
    // gets its release. HandleUp doesn't erase the map entry, so p stays valid.
    if (p.pressed) HandleUp({RawKind::Up, r.id, p.data.position});
    p.pressed = true;
    p.data = PointerEventData{};
    p.data.pointerId = r.id;
    p.data.position = p.data.pressPosition = r.pos;
    GameObject* hit = Raycast(r.pos);
    Fill(p, hit);
    UpdateHover(p, hit);

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // An object with just a click handler still counts as pressed. If a child handles down and its
    // parent handles click, press is the child and click the parent.
    p.press = down ? down : click;
    p.click = click;
    p.drag = FindHandler<IDragHandler>(hit);
    Fill(p, hit);
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void Input::HandleMove(const Raw& r) {
    PointerState& p = pointers[r.id];
    p.data.pointerId = r.id;
    p.data.delta = r.pos - p.data.position;
    p.data.position = r.pos;
    GameObject* hit = Raycast(r.pos);
    // Hover handlers read the event too: it must not name an object destroyed since the last one.
    Fill(p, hit);
    UpdateHover(p, hit);
    if (!p.pressed) return;

    // Measured from the press position, not from the last move: a press at (100, 100) starts
    // dragging at (106, 108), 10 away, but not at (106, 107), about 9.2 away.
    if (!p.data.dragging && p.drag && (r.pos - p.data.pressPosition).Magnitude() >= DragThreshold) {
        p.data.dragging = true;
        Fill(p, hit);
        Execute<IBeginDragHandler>(p.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    }
    // Tested again because OnBeginDrag may have destroyed the object. The move that starts a drag
    // also sends OnDrag.
    if (p.data.dragging && p.drag) {
        Fill(p, hit);
        Execute<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
    }
}

void Input::HandleUp(const Raw& r) {
    auto it = pointers.find(r.id);
    if (it == pointers.end() || !it->second.pressed) return;
    PointerState& p = it->second;
    p.data.delta = r.pos - p.data.position;
    p.data.position = r.pos;
    GameObject* hit = Raycast(r.pos);
    Fill(p, hit);

    // The press gets its release wherever the pointer is now.
    Execute<IPointerUpHandler>(p.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // A click needs the release to lead to the same click handler as the press, so going down on a
    // button's label and up on its icon still clicks. A started drag cancels the click.
    if (!p.data.dragging && p.click && FindHandler<IPointerClickHandler>(hit) == p.click.Get())
        Execute<IPointerClickHandler>(p.click.Get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    if (p.data.dragging) {
        // The drop runs before the drag ends; a drop that disables the drag handler also cancels its end.
        if (GameObject* drop = FindHandler<IDropHandler>(hit))
            Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(p.data); });
        Execute<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    // Cleared after the handlers above, which still read the press and drag targets from the
    // event.
    p.pressed = false;
    p.data.dragging = false;
    p.press.Reset();
    p.drag.Reset();
    p.click.Reset();
    // A finger leaves the screen; the mouse stays where it is.
    if (r.id != 0) UpdateHover(p, nullptr);
}

void Input::HandleScroll(const Raw& r) {
    // Scrolling uses a fresh event and leaves the pointer states alone, so it neither moves the
    // hover nor disturbs a press.
    GameObject* hit = Raycast(r.pos);
    PointerEventData e;
    e.position = r.pos;
    e.scrollDelta = r.notches;
    e.hit = hit;
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(e); });
}

void Input::UpdateHover(PointerState& p, GameObject* hit) {
    GameObject* old = p.hovered.Get();
    if (old == hit) return;
    std::vector<GameObject*> before = Chain(old), after = Chain(hit);
    // Stored before the handlers run. Parents shared by both chains hear nothing: going from one
    // button to its sibling exits the first and enters the second, while their panel stays
    // hovered. Exits run from the inside out.
    p.hovered = hit;
    for (GameObject* o : before)
        if (std::find(after.begin(), after.end(), o) == after.end()) {
            Ref<GameObject> guard(o);
            if (guard)
                Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
        }
    // Walked backwards so that a parent is entered before its children.
    for (auto it = after.rbegin(); it != after.rend(); ++it)
        if (std::find(before.begin(), before.end(), *it) == before.end())
            Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

}  // namespace engine
