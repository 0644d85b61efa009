/*
 * Draws one speed between 0.5 and 1.5 at Start for the animator, and does nothing when there is
 * none.
 */
#include "shell/Highlight.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace game {

void Highlight::Start() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetFloat(engine::Animator::SpeedParameter,
                           engine::Random::Range(SlowestSpeed, FastestSpeed));
}

}  // namespace game
