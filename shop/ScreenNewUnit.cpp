/*
 * Presents a newly reached unit between its lower and higher neighbours. Show saves the level,
 * puts the three pictures and both bars back to their starting state, opens the window and
 * schedules two delayed actions: the move animation and the filling of the bars. Both use the same
 * delay, so they begin together. Levels count from 0 here, and only the badges show them from 1.
 */
#include "shop/ScreenNewUnit.h"

#include "core/Instruments.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/SecondaryWindows.h"
#include "track/PanzerSkins.h"

namespace game {
namespace {
void Place(const engine::Ref<engine::Image>& image, engine::Vec2 position, float scale) {
    if (!image) return;
    if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->anchoredPosition = position;
    image->GetTransform().SetLocalScale(scale);
}

void SetFill(const engine::Ref<engine::Image>& bar, float value) {
    if (bar) bar->SetFillAmount(value);
}

// The unit's look and its level, counted from 1, on its badge.
void ShowUnit(const engine::Ref<engine::Image>& image, int level) {
    if (!image) return;
    PanzerSkins* skins = PanzerSkins::Instance();
    // The neighbours are asked for as level - 1 and level + 1, which can fall outside the skins;
    // the picture then keeps its sprite.
    if (skins->IsLevel(level)) image->sprite = skins->specifications[level].spriteIdle1;
    engine::GameObject* badge = image->GetGameObject().Find(std::string(ScreenNewUnit::BadgeChildName) + "/" +
                                                            ScreenNewUnit::TextChildName);
    if (auto* text = badge ? badge->GetComponent<engine::Text>() : nullptr)
        text->text = std::to_string(level + 1);
}
}  // namespace

void ScreenNewUnit::Start() {
    if (closeButton)
        closeButton->onClick.AddListener(*this, [] { SecondaryWindows::Instance()->CloseWindow(); });
    if (window) animator = window->GetComponent<engine::Animator>();
}

void ScreenNewUnit::Show(int level) {
    SaveManager::Save(keys::MaxSpec, level);
    // Undoes what an earlier showing left behind, before the window is opened again.
    PlaceAtStart();
    SetFill(speedBar, 0);
    SetFill(profitBar, 0);
    // With false the window does not queue, even if another one is open.
    if (window) SecondaryWindows::Instance()->OpenWindow(window.Get(), false);
    // The delayed call holds its own reference to the animator, so it needs nothing from this
    // screen and can check that the animator is still there.
    engine::Ref<engine::Animator> move = animator;
    Instruments::CallAfter(
        [move] {
            if (move) move->SetTrigger(MoveTrigger);
        },
        AnimationDelay);
    StartBarsLater(level);
    ShowUnits(level);
    shown.Invoke();
}

void ScreenNewUnit::PlaceAtStart() {
    Place(previousUnit, PreviousStart, 1);
    Place(newUnit, OthersStart, OthersStartScale);
    Place(nextUnit, OthersStart, OthersStartScale);
}

void ScreenNewUnit::StartBarsLater(int level) {
    // The screen may be gone when the delay ends; the reference lets the callback notice that and
    // stop.
    engine::Ref<ScreenNewUnit> self(this);
    Instruments::CallAfter(
        [self, level] {
            if (!self) return;
            const float speedDraw = engine::Random::Range(-1.0f, 1.0f);
            const auto levels = static_cast<float>(PanzerSkins::Instance()->LevelCount());
            const float profitDraw = engine::Random::Range(-1.0f, 1.0f);
            const auto at = static_cast<float>(level);
            // A second window's bars replace the first's rather than fight over them.
            self->StopRoutines();
            // Each bar aims at the level's share of the ladder, shifted by up to one level either
            // way. At level 4 of 10 a draw of 0.5 gives (0.5 + 4) / 10 = 0.45, and the possible
            // targets run from 0.3 to 0.5.
            self->StartRoutine(self->FillBars((speedDraw + at) / levels, (profitDraw + at) / levels));
        },
        AnimationDelay);
}

void ScreenNewUnit::ShowUnits(int level) {
    ShowUnit(previousUnit, level - 1);
    ShowUnit(newUnit, level);
    ShowUnit(nextUnit, level + 1);
    // With 10 levels the last is 9, which has no next unit to show.
    const bool last = level + 1 == PanzerSkins::Instance()->LevelCount();
    // Set both ways, so a picture hidden by an earlier showing comes back.
    if (nextUnit) nextUnit->GetGameObject().SetActive(!last);
}

engine::Routine ScreenNewUnit::FillBars(float speedTarget, float profitTarget) {
    float speed = 0;
    float profit = 0;
    // Comparing floats exactly works here because MoveTowards stops on the target itself and does
    // not overshoot. The bars share one rate, so the one with the nearer target waits there for
    // the other.
    while (speed != speedTarget || profit != profitTarget) {
        const float step = engine::Time::DeltaTime() * BarFillRate;
        speed = engine::Mathf::MoveTowards(speed, speedTarget, step);
        profit = engine::Mathf::MoveTowards(profit, profitTarget, step);
        SetFill(speedBar, speed);
        SetFill(profitBar, profit);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
