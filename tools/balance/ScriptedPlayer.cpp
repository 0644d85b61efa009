/*
 * Plays the game one look at a time: Act goes through the possible actions in order of priority
 * and ends the look at the first that reports it did something. The actions read the live state
 * from the game's singletons and scene objects, and answer with taps and drags through the session
 * or with Press, which fires a button's click directly. No plan is carried from look to look: work
 * that takes several gestures gets done because the next look finds the board changed. Gestures
 * step the game, so state read before one may be out of date after it.
 */
#include "tools/balance/ScriptedPlayer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "board/ItemDragHandler.h"
#include "board/ItemDropHandler.h"
#include "boosters/ScreenRoulette.h"
#include "buildings/AchievementsMission.h"
#include "buildings/Build.h"
#include "buildings/BuildGarage.h"
#include "buildings/MissionDaily.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/NavigationBar.h"
#include "shop/SelectUnit.h"
#include "shop/ShopController.h"
#include "shop/ShopItem.h"
#include "track/CoinManager.h"
#include "track/StartController.h"

namespace balance {
namespace {
using game::ItemController;
using game::Number;

// The infield beside the place column: inside the track's drop zone, far from every slot.
constexpr engine::Vec3 TrackDropPoint{1.2f, 5.6f, 0};
// Merge stays below this index, so a pair at 28 is the highest it looks for.
constexpr int HighestUnitIndex = 29;
// Missions and the wheel are visited now and then: a player glances at them between merges.
constexpr int LooksPerTabVisit = 15;
constexpr double TransitionSeconds = 0.8;
constexpr double LongestSpinSeconds = 10;
constexpr double PopupSeconds = 0.6;
// The pull goes down in eight moves, a frame apart, over 0.3 of the screen height in total.
constexpr int LeverSteps = 8;
constexpr float LeverPull = 0.3f;

std::vector<ItemController*> Slots() {
    std::vector<ItemController*> out;
    for (const auto& s : game::GridController::Instance()->slots)
        if (s) out.push_back(s.Get());
    return out;
}

// True for a unit the player could pick up now: it sits opened in its slot, is not out driving,
// and its drag handler is enabled and unlocked. Merge, BinWhenStuck and KeepBestOnTrack drag only
// slots that pass this test.
bool Resting(const ItemController& s) {
    const game::ItemDragHandler* drag = s.DragHandler();
    return s.level != ItemController::NoUnit && !s.isBox && !s.onTrack && !s.opening && drag &&
           drag->IsEnabled() && !drag->locked;
}

engine::Vec2 Centre(const engine::GameObject& o) {
    return o.GetComponent<engine::RectTransform>()->ScreenGeometry().Bounds().Center();
}

int GarageLevel() {
    const game::BuildGarage* garage = game::BuildGarage::Instance();
    return garage ? garage->GetLevel() : 0;
}

// The first active object of that name below root, at any depth.
engine::GameObject* FindBelow(const engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->Name() == name) return child.get();
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// Written with the one comparison "less than", so money exactly equal to the price is enough.
bool Affords(const Number& price) {
    return !(game::CoinManager::Instance()->GetMoney() < price);
}

}  // namespace

// The count goes up first, so the first visit to the missions falls on look 15. A window in front
// uses up the look; if that happens on look 15, the visit waits for look 30.
void ScriptedPlayer::Act() {
    ++looks;
    if (ClearWindowInFront()) return;
    // Missions and the wheel are looked at now and then; a building step is taken as soon as it can
    // be paid, before the money goes on units.
    if (looks % LooksPerTabVisit == 0 && (ClaimMissions() || SpinWheel())) return;
    if (Build()) return;
    // The chain stops at the first action that returns true, so the order is the priority. Merge
    // comes before KeepBestOnTrack because a twin just called home would otherwise be sent out
    // again before it could merge.
    OpenBoxes() || Merge() || KeepBestOnTrack() || BinWhenStuck() || BuyCheapestUnit();
}

bool ScriptedPlayer::ClearWindowInFront() {
    static const char* const windows[][2] = {
        {"OfflineIncomeWindow", "Collect"},
        {"NewLevelWindow", "Continue"},
        {"NewUnitWindow", "Continue"},
    };
    for (const auto& [window, button] : windows) {
        if (!Shown(window)) continue;
        // A window without an active button of that name is passed over, and the next in the table
        // gets its chance.
        engine::GameObject* b = FindBelow(*session.Engine().FindObject(window), button);
        if (!b) continue;
        TapObject(b);
        Wait(TransitionSeconds);
        return true;
    }
    return false;
}

bool ScriptedPlayer::OpenBoxes() {
    bool tapped = false;
    for (ItemController* s : Slots())
        if (s->isBox && !s->opening) {
            session.Tap(session.ScreenOfWorld(s->GetTransform().Position()));
            tapped = true;
        }
    return tapped;
}

// Looks for a pair from the lowest level up and makes one gesture a look. With two twins both
// driving, the first look calls one home, the second calls the other, and the third drags one onto
// the other.
bool ScriptedPlayer::Merge() {
    const int limit = game::ItemDropHandler::MergeLimit(GarageLevel());
    std::vector<ItemController*> slots = Slots();
    for (int level = 0; level < std::min(limit, HighestUnitIndex); ++level) {
        std::vector<ItemController*> resting, driving;
        for (ItemController* s : slots) {
            if (s->level != level || s->isBox) continue;
            if (Resting(*s)) resting.push_back(s);
            if (s->onTrack) driving.push_back(s);
        }
        if (resting.size() >= 2) {
            DragSlotTo(*resting[0], session.ScreenOfWorld(resting[1]->GetTransform().Position()));
            return true;
        }
        // A twin is out driving: bring it home, the merge follows at a later look.
        if (resting.size() + driving.size() >= 2) {
            session.Tap(session.ScreenOfWorld(driving[0]->GetTransform().Position()));
            return true;
        }
    }
    return false;
}

// Comes after Merge and KeepBestOnTrack in Act, so a unit is given up only when neither found a
// move and the board has no free slot. Of equal lowest units the first in slot order goes.
bool ScriptedPlayer::BinWhenStuck() {
    game::GridController* grid = game::GridController::Instance();
    if (grid->HasFreeSlot()) return false;
    ItemController* lowest = nullptr;
    for (ItemController* s : Slots())
        if (Resting(*s) && (!lowest || s->level < lowest->level)) lowest = s;
    const game::ItemDropHandler* bin = nullptr;
    for (const game::ItemDropHandler* h : session.Engine().FindObjectsOfType<game::ItemDropHandler>())
        if (h->isBin) bin = h;
    if (!lowest || !bin) return false;
    DragSlotTo(*lowest, session.ScreenOfWorld(bin->GetTransform().Position()));
    return true;
}

// Fills a free place with the best resting unit; on a full track it calls the worst driver home
// instead. With a 7 resting and a 5 the worst driver, one look recalls the 5 and a later one sends
// the 7 into the free place.
bool ScriptedPlayer::KeepBestOnTrack() {
    const game::StartController* track = game::StartController::Instance();
    ItemController* bestResting = nullptr;
    ItemController* worstDriving = nullptr;
    for (ItemController* s : Slots()) {
        if (Resting(*s) && (!bestResting || s->level > bestResting->level)) bestResting = s;
        if (s->onTrack && (!worstDriving || s->level < worstDriving->level)) worstDriving = s;
    }
    if (!bestResting) return false;
    if (track->GetUnitsOnTrack() < track->placeCount) {
        DragSlotTo(*bestResting, session.ScreenOfWorld(TrackDropPoint));
        return true;
    }
    // Strictly lower: with equal levels a swap would gain nothing and would be repeated look after
    // look.
    if (worstDriving && worstDriving->level < bestResting->level) {
        session.Tap(session.ScreenOfWorld(worstDriving->GetTransform().Position()));
        return true;
    }
    return false;
}

bool ScriptedPlayer::BuyCheapestUnit() {
    game::GridController* grid = game::GridController::Instance();
    if (!grid->HasFreeSlot() || !grid->boxQueue.empty()) return false;
    // Empty until a row sold for money is found, so the default value of lowest is never taken for
    // a price.
    std::optional<int> cheapest;
    Number lowest;
    for (const auto& row : game::ShopController::Instance()->items) {
        if (!row || row->GetState() != game::ShopItemState::Money) continue;
        const Number price = game::ShopItem::Discounted(game::ShopItem::CurrentPrice(row->GetLevel()));
        if (!cheapest || price < lowest) cheapest = row->GetLevel(), lowest = price;
    }
    if (!cheapest || !Affords(lowest)) return false;
    game::SelectUnit* panel = game::SelectUnit::Instance();
    if (panel->selectedLevel != *cheapest) {
        // Open the list, pick the level; the pick closes the list again.
        Press(panel->openButton.Get());
        session.Step();
        // Entries are indexed by unit level, so the list has to reach at least as far as the
        // shop's levels.
        const auto& entry = panel->entries[static_cast<size_t>(*cheapest)];
        if (!entry || !Press(entry->GetComponent<engine::Button>())) {
            if (panel->listShown) Press(panel->closeButton.Get());
            return false;
        }
        session.Step();
    }
    return Press(panel->buyButton.Get());
}

// Takes the cheapest step that can be paid now, over all buildings found. levelCosts[level] is the
// price of the next step: a building at level 2 pays levelCosts[2], so a building whose level has
// reached the end of the list is skipped, as is one at maxLevel.
bool ScriptedPlayer::Build() {
    game::Build* cheapest = nullptr;
    for (game::Build* b : session.Engine().FindObjectsOfType<game::Build>()) {
        if (b->level >= b->maxLevel || b->level >= static_cast<int>(b->levelCosts.size())) continue;
        const Number& price = b->levelCosts[static_cast<size_t>(b->level)];
        if (Affords(price) &&
            (!cheapest || price < cheapest->levelCosts[static_cast<size_t>(cheapest->level)]))
            cheapest = b;
    }
    // The tab has to be open before the press, since Press refuses a button that is not active in
    // the hierarchy.
    if (!cheapest || !OpenTab(game::NavigationBar::Tab3, "BuildingsWindow")) return false;
    Press(cheapest->improveButton.Get());
    session.Step();
    BackToMain();
    return true;
}

bool ScriptedPlayer::ClaimMissions() {
    // Tests the button's own active flag, not its parents', so a reward can be noticed while the
    // window around it is still closed. The tab is opened only if something is ready.
    auto ready = [](engine::Button* b) {
        return b && b->GetGameObject().ActiveSelf() && b->IsInteractable();
    };
    bool any = false;
    for (game::MissionDaily* m : session.Engine().FindObjectsOfType<game::MissionDaily>(true))
        any = any || ready(m->claimButton.Get());
    for (game::AchievementsMission* a : session.Engine().FindObjectsOfType<game::AchievementsMission>(true))
        any = any || ready(a->claimButton.Get());
    if (!any || !OpenTab(game::NavigationBar::MissionsTab, "MissionsWindow")) return false;
    for (game::MissionDaily* m : session.Engine().FindObjectsOfType<game::MissionDaily>()) {
        Press(m->claimButton.Get());
        session.Step();
    }
    ClaimAchievements();
    BackToMain();
    return true;
}

bool ScriptedPlayer::ClaimAchievements() {
    engine::GameObject* opener = session.Engine().FindObject("OpenAchievements");
    if (!opener) return false;
    TapObject(opener);
    if (!Shown("AchievementsWindow")) return false;
    // One achievement may pay several times in a row. The loop presses until the button goes
    // inactive or stops being interactable, with a frame after each press for the game to update
    // it.
    for (game::AchievementsMission* a : session.Engine().FindObjectsOfType<game::AchievementsMission>()) {
        while (Press(a->claimButton.Get())) session.Step();
    }
    TapObject(FindBelow(*session.Engine().FindObject("AchievementsWindow"), "Back"));
    return true;
}

// Pulls the lever with a real drag, since the knob is moved by the pointer and not clicked.
// Without attempts left it returns before touching a tab, so the look goes on to other actions.
bool ScriptedPlayer::SpinWheel() {
    game::ScreenRoulette* wheel = session.Engine().FindObjectOfType<game::ScreenRoulette>(true);
    if (!wheel || wheel->GetAttempts() <= 0) return false;
    if (!OpenTab(game::NavigationBar::RouletteTab, "RouletteWindow")) return false;
    engine::GameObject* knob =
        session.Engine().FindObject("RouletteWindow")->Find("Lever/Handle Slide Area/Handle");
    if (knob) {
        engine::Vec2 at = Centre(*knob);
        session.Engine().GetInput().PointerDown(1, at);
        session.Step();
        for (int i = 0; i < LeverSteps; ++i) {
            // On a screen 1600 high each move takes 60 off y, 480 in all.
            at.y -= LeverPull * engine::Screen::Height / LeverSteps;
            session.Engine().GetInput().PointerMove(1, at);
            session.Step();
        }
        session.Engine().GetInput().PointerUp(1, at);
        session.Step();
        // Ends when the wheel stops, or after 600 frames, so a wheel that keeps spinning cannot
        // hold up the run.
        for (int f = 0; wheel->spinning && f < LongestSpinSeconds * GameSession::FramesPerSecond; ++f)
            session.Step();
        Wait(PopupSeconds);
        if (engine::GameObject* popup = session.Engine().FindObject("RewardPopup"))
            if (engine::GameObject* ok = FindBelow(*popup, "Ok")) TapObject(ok);
    }
    BackToMain();
    return true;
}

// Judges success by the window, not by the tap, and only after 48 frames, when the change of tabs
// has had time to finish.
bool ScriptedPlayer::OpenTab(int tab, const char* windowName) {
    engine::GameObject* button = session.Engine().FindObject("Tab" + std::to_string(tab));
    if (!button) return false;
    TapObject(button);
    Wait(TransitionSeconds);
    return Shown(windowName);
}

void ScriptedPlayer::BackToMain() {
    game::NavigationBar* bar = game::NavigationBar::Instance();
    // Already there: no tap, and no game time spent on waiting.
    if (bar->GetCurrentTab() == game::NavigationBar::MainTab) return;
    if (engine::GameObject* button =
            session.Engine().FindObject("Tab" + std::to_string(game::NavigationBar::MainTab)))
        TapObject(button);
    Wait(TransitionSeconds);
}

// Accepts null and then does nothing, so the result of a search can be passed straight in.
void ScriptedPlayer::TapObject(engine::GameObject* object) {
    if (object) session.Tap(Centre(*object));
}

// Fires the click without going through the pointer input, but only for a button that is active
// and interactable. No frame passes here, so callers step the session themselves when they need
// the effect.
bool ScriptedPlayer::Press(engine::Button* button) {
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

void ScriptedPlayer::DragSlotTo(const ItemController& slot, engine::Vec2 screen) {
    session.Drag(session.ScreenOfWorld(slot.GetTransform().Position()), screen);
}

// Active alone is not enough: a window can stay active under a disabled canvas, which hides it. An
// object with no canvas above it counts as shown.
bool ScriptedPlayer::Shown(const char* name) const {
    const engine::GameObject* o = session.Engine().FindObject(name);
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Canvas* canvas = o->GetComponentInParent<engine::Canvas>();
    return !canvas || canvas->IsEnabled();
}

// Whole frames, rounded down: 0.8 s is 48 frames.
void ScriptedPlayer::Wait(double seconds) {
    session.Step(static_cast<int>(seconds * GameSession::FramesPerSecond));
}

}  // namespace balance
