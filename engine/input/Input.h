#pragma once
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// What a pointer handler is told. Screen positions are in reference pixels (1080 x 1920),
// origin bottom left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    // Wheel or touchpad turn in notches, positive y away from the player (the list's earlier rows).
    Vec2 scrollDelta{};
    bool dragging = false;
    // The object under the pointer at this event (first hit, before the handler search).
    GameObject* hit = nullptr;
    // The object that took the press, and the one being dragged.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};

enum class Key { Space, Escape, F12 };

// Raw pointer and key input from the backend, queued and dispatched once per frame.
// The interface canvas plugs its hit test in front of the world's colliders.
class Input {
public:
    using Raycaster = std::function<GameObject*(Vec2 screen)>;

    static constexpr float DragThreshold = 10.0f;

    void PointerDown(int id, Vec2 screen);
    void PointerMove(int id, Vec2 screen);
    void PointerUp(int id, Vec2 screen);
    // The mouse wheel or a touchpad's two-finger swipe over a point, in notches (fractions from a
    // touchpad); it goes to the scroll handler under the point.
    void Scroll(Vec2 screen, Vec2 notches);
    void KeyDown(Key key);

    // True in the frame the key went down.
    bool GetKeyDown(Key key) const { return keysDown.count(key) > 0; }

    void SetUiRaycaster(Raycaster r) { uiRaycaster = std::move(r); }
    // Topmost object under a screen point: the interface first, then the world's colliders.
    GameObject* Raycast(Vec2 screen) const;

    // Engine side: delivers the queued input to the handlers.
    void Dispatch();
    void BeginFrame();
    bool AnyPointerPressed() const { return !pointers.empty(); }

private:
    enum class RawKind { Down, Move, Up, Scroll };
    struct Raw {
        RawKind kind;
        int id;
        Vec2 pos;
        Vec2 notches{};
    };
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> press, drag, click, hovered;
    };

    void HandleDown(const Raw& r);
    void HandleMove(const Raw& r);
    void HandleUp(const Raw& r);
    void HandleScroll(const Raw& r);
    void UpdateHover(PointerState& p, GameObject* hit);
    void Fill(PointerState& p, GameObject* hit);

    std::vector<Raw> queue;
    std::map<int, PointerState> pointers;
    std::set<Key> keysDown, keysQueued;
    Raycaster uiRaycaster;
};

}  // namespace engine
