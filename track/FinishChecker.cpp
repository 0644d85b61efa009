/*
 * Pays a unit for crossing the line and shows the sum. The trigger callback works out the amount,
 * credits it through CoinManager, then starts a routine that lifts a copied text over several
 * frames and destroys it.
 */
#include "track/FinishChecker.h"

#include "boosters/BoosterController.h"
#include "core/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "track/CoinManager.h"
#include "track/MovePanzer.h"

namespace game {

// Only a collider on a unit's own child counts: anything else crossing the line is no lap.
void FinishChecker::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* parent = other.GetGameObject().Parent();
    if (!parent || !parent->GetComponent<MovePanzer>()) return;
    const MovePanzer* unit = other.GetGameObject().GetComponentInParent<MovePanzer>();
    BoosterController* boosters = BoosterController::Instance();
    // The two multipliers are added, not multiplied: with 2 and 1, a lap worth 10 pays 30.
    const float factor = boosters->coinBoost.multiplier + boosters->endlessCoinBoost.multiplier;
    const Number amount = unit->costPerLap * static_cast<double>(factor);
    CoinManager::Instance()->AddMoney(amount, false);
    ShowFloatingText(amount);
    AudioManager::Instance()->PlaySound(SoundId::Coin);
}

// Every text of the copy shows the amount: a look may set a shadow under the text.
void FinishChecker::ShowAmount(engine::GameObject& copy, const std::string& text) {
    if (auto* mesh = copy.GetComponent<engine::TextMesh>()) mesh->text = text;
    for (size_t i = 0; i < copy.ChildCount(); ++i) ShowAmount(*copy.GetChild(i), text);
}

void FinishChecker::ShowFloatingText(const Number& amount) {
    StartRoutine(FloatingText(amount));
}

// The amount is taken by value because the routine outlives the call: the trigger callback passes
// a reference to a local that is gone after the first wait.
engine::Routine FinishChecker::FloatingText(Number amount) {
    if (finishParticles) finishParticles->Play();
    auto& engine = engine::Engine::Current();
    engine::Ref<engine::GameObject> copy =
        engine.Instantiate(floatingTextTemplate, FloatingTextName, &GetGameObject());
    ShowAmount(*copy, "+" + amount.ToString());
    engine::Vec3 goal = copy->GetTransform().LocalPosition();
    goal.y += RiseHeight;
    for (;;) {
        // The copy may be destroyed elsewhere between frames, so it is tested again each round.
        if (!copy) co_return;
        engine::Vec3 p = copy->GetTransform().LocalPosition();
        // The exact comparison works because MoveTowards lands on the goal instead of passing it;
        // a height of 2 at speed 2 takes about a second.
        if (p.y == goal.y) {
            engine.Destroy(copy.Get());
            co_return;
        }
        copy->GetTransform().SetLocalPosition(
            engine::Vec3::MoveTowards(p, goal, RiseSpeed * engine::Time::DeltaTime()));
        co_await engine::EndOfFrame{};
    }
}

}  // namespace game
