#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Projector.h"
#include "engine/render/Sprite.h"

namespace game {

// Plays a film on the projector of its object: the frames follow each other at framesPerSecond
// of game time, round and round.
class AnimatedProjector : public engine::Component {
public:
    float framesPerSecond = 30;
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    int frameIndex = 0;
    engine::Ref<engine::Projector> projector;

    void Start() override;
    void Update() override;
    void NextFrame();

private:
    // Game time the next change is due at, counted from the start so that the pace never drifts.
    double nextChange = 0;
};

}  // namespace game
