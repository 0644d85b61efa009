/*
 * Shows a board row in its state: Awake finds the three parts and reads the stored state, SetState
 * looks up the layout, and Show places and switches each part. The parts must be found first,
 * because Show skips one that is not set. SetState also saves, so Awake writes the state it
 * settled on back.
 */
#include "board/LayerController.h"

#include "core/SaveKeys.h"
#include "core/SaveManager.h"

namespace game {
namespace {
constexpr size_t Hidden = SIZE_MAX;
// Per state: the position index of each part, or Hidden.
struct StateLayout {
    int state;
    std::array<size_t, 3> parts;
};
// State 2 puts the first part at Positions[1], -2.3, the second at Positions[3], 2.3, and hides
// the third.
constexpr StateLayout StateLayouts[] = {
    {1, {2, Hidden, Hidden}},
    {2, {1, 3, Hidden}},
    {3, {0, 2, 4}},
};
}  // namespace

void LayerController::Awake() {
    engine::GameObject& self = GetGameObject();
    firstPart = self.GetChild(0);
    secondPart = self.GetChild(1);
    thirdPart = self.GetChild(2);
    constexpr int ShownParts = static_cast<int>(std::size(StateLayouts));
    // Real states start at 1, so 0 stands for no stored state and gives way to defaultState.
    int state = SaveManager::GetIntInRange(keys::LayerState + std::to_string(layerIndex), 0, 0, ShownParts);
    if (state == 0) state = defaultState;
    SetState(state);
}

void LayerController::SetState(int state) {
    for (const StateLayout& layout : StateLayouts) {
        if (layout.state != state) continue;
        engine::GameObject* parts[] = {firstPart.Get(), secondPart.Get(), thirdPart.Get()};
        for (size_t i = 0; i < std::size(parts); ++i)
            Show(parts[i], layout.parts[i] != Hidden, layout.parts[i]);
    }
    SaveManager::Save(keys::LayerState + std::to_string(layerIndex), state);
}

void LayerController::Show(engine::GameObject* part, bool shown, size_t position) {
    if (!part) return;
    // Hidden is no valid index, so Positions is read only for a part that is shown.
    if (shown) part->GetTransform().SetLocalPosition({Positions[position], 0, 0});
    part->SetActive(shown);
}

std::vector<engine::GameObject*> LayerController::GetActiveParts() const {
    std::vector<engine::GameObject*> active;
    for (engine::GameObject* part : {firstPart.Get(), secondPart.Get(), thirdPart.Get()})
        if (part && part->ActiveSelf()) active.push_back(part);
    return active;
}

}  // namespace game
