#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace engine {

// Runs callbacks per pointer event kind, in the order the entries were appended; buttons use it for
// press effects next to their own handling. It takes no part in dragging, so a drag that starts on
// it still goes to the drag handler above it.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    enum class Kind { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit };
    using Callback = std::function<void(PointerEventData&)>;
    struct Entry {
        Kind kind;
        Callback callback;
    };

    // The object's trigger, added when it has none.
    static EventTrigger& GetOrAdd(GameObject& object);
    // Appends an entry; the entries already there stay.
    void AddEntry(Kind kind, Callback callback);
    const std::vector<Entry>& Entries() const { return entries; }

    void OnPointerDown(PointerEventData& e) override { Fire(Kind::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(Kind::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(Kind::PointerClick, e); }
    void OnPointerEnter(PointerEventData& e) override { Fire(Kind::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(Kind::PointerExit, e); }

private:
    void Fire(Kind kind, PointerEventData& e);

    std::vector<Entry> entries;
};

}  // namespace engine
