#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// One board row of three parts; it shows one, two or three of them, centred, and stores its state.
class LayerController : public engine::Component {
public:
    // The x positions of parts in the row, left to right.
    static constexpr std::array<float, 5> Positions = {-3.3f, -2.3f, 0.0f, 2.3f, 3.3f};

    int layerIndex = 0;
    int defaultState = 1;
    engine::Ref<engine::GameObject> firstPart;
    engine::Ref<engine::GameObject> secondPart;
    engine::Ref<engine::GameObject> thirdPart;

    // States other than 1, 2 and 3 change no part but are stored all the same.
    void SetState(int state);
    std::vector<engine::GameObject*> GetActiveParts() const;

    void Awake() override;

private:
    void Show(engine::GameObject* part, bool shown, size_t position);
};

}  // namespace game
