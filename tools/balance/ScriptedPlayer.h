#pragma once
#include <string>

#include "tools/balance/GameSession.h"

namespace engine {
class GameObject;
class Button;
}  // namespace engine

namespace game {
class ItemController;
}

namespace balance {

// An attentive player who looks at the game every two seconds and does the next useful thing: clears
// the window in front, opens boxes, merges the lowest equal pair it may, keeps the best units on the
// track, bins the lowest unit when a full board has nothing to merge, buys the cheapest unit, builds
// the cheapest step it can pay, claims missions, achievements and the wheel. It never watches an advert and
// spends no premium currency. Everything goes through the game's own input: taps and drags on the board and
// the screens; buttons inside a shown screen's list are pressed through their click event, as a tap after
// scrolling to them would.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(GameSession& session) : session(session) {}

    // One look at the game; may take frames (a drag, a screen opening).
    void Act();

private:
    bool ClearWindowInFront();
    bool OpenBoxes();
    bool Merge();
    bool KeepBestOnTrack();
    // A full board with no pair to merge: the lowest unit goes to the bin to make room.
    bool BinWhenStuck();
    bool BuyCheapestUnit();
    bool Build();
    bool ClaimMissions();
    bool ClaimAchievements();
    bool SpinWheel();

    // Opens a navigation tab and waits for its screen to come up.
    bool OpenTab(int tab, const char* windowName);
    void BackToMain();
    void TapObject(engine::GameObject* object);
    // Presses a shown, usable button; false when it is neither.
    bool Press(engine::Button* button);
    void DragSlotTo(const game::ItemController& slot, engine::Vec2 screen);
    bool Shown(const char* name) const;
    void Wait(double seconds);

    GameSession& session;
    int looks = 0;
};

}  // namespace balance
