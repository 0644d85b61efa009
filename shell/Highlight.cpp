#include "shell/Highlight.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace game {

void Highlight::Start() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetFloat(engine::Animator::SpeedParameter,
                           engine::Random::Range(SlowestSpeed, FastestSpeed));
}

}  // namespace game
