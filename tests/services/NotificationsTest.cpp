/*
 * Tests the toast panel: which message wins when several arrive, how long it stays, and how its
 * animations fade, move and finally switch off the panel. SetUp builds the game's real panel in a
 * small scene, plus a button whose client component asks for a translated toast. While a toast is
 * showing, further ones are dropped; once it is over the next may come, even during the hide
 * animation. Tests step to moments just before and after the default 1.7 s.
 */
#include "services/Notifications.h"

#include <gtest/gtest.h>

#include "core/LocalizationBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Screens.h"
#include "services/NotificationsClient.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::FrameSeconds;
using game::Notifications;

// The game's toast panel in a scene of its own, with a button that shows a fixed toast.
class Toasts : public enginetest::EngineFixture {
protected:
    // Some tests call this again to get a fresh scene with no toast showing. All three pointers
    // are then replaced, so copies taken earlier must not be used.
    void SetUp() override {
        Load([this](engine::Scene& s) {
            // Key, Russian text, English text.
            s.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries = {
                {"There are no places", "Нет мест", "No free slots"}};
            game::screens::Toast(s);
            engine::GameObject* o = s.CreateObject("Buy");
            button = o->AddComponent<engine::Button>();
            o->AddComponent<game::NotificationsClient>()->textKey = "There are no places";
        });
        toasts = Notifications::Instance();
        panel = toasts->messagePanel.Get();
        ASSERT_NE(panel, nullptr);
    }
    // Rounds to the nearest frame, so that a quotient just under a whole number does not lose one.
    void Seconds(double s) { Step(static_cast<int>(s / FrameSeconds + 0.5)); }
    std::string Shown() {
        return panel->GetGameObject().Find(Notifications::TextChildName)->GetComponent<engine::Text>()->text;
    }
    bool PanelActive() { return panel->GetGameObject().ActiveSelf(); }

    Notifications* toasts = nullptr;
    engine::Animator* panel = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(Toasts, SecondToastOfTheSameFrameIsNeverShown) {
    toasts->ShowMessage("first");
    toasts->ShowMessage("second");
    Step();
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(panel->CurrentState(), "Show");
    // 1.6 s is still inside the default 1.7 s; the 0.2 s below goes past it.
    Seconds(1.6);
    EXPECT_TRUE(toasts->isShowing);
    EXPECT_EQ(Shown(), "first");
    Seconds(0.2);
    EXPECT_FALSE(toasts->isShowing);
    EXPECT_EQ(panel->CurrentState(), "Hide");
    EXPECT_EQ(Shown(), "first") << "the dropped toast does not come back later";
}

// With the default 1.7 s, what a toast asked for a while after another gets.
TEST_F(Toasts, ALaterToastIsShownOnlyOnceTheFirstIsOver) {
    struct Case {
        float firstDuration;
        double after;
        bool shown;
    };
    // A negative duration stands for the call without one. So after 1.0 s the next toast is
    // dropped and after 2.0 s it is shown; with five seconds the switch lies between 4.9 and 5.1.
    const Case cases[] = {{-1, 1.0, false}, {-1, 2.0, true}, {5, 4.9, false}, {5, 5.1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstDuration << " s, next after " << c.after << " s");
        SetUp();
        if (c.firstDuration < 0)
            toasts->ShowMessage("first");
        else
            toasts->ShowMessageFor("first", c.firstDuration);
        Seconds(c.after);
        toasts->ShowMessage("next");
        // Read without a step in between: an accepted message sets its text within the call.
        EXPECT_EQ(Shown(), c.shown ? "next" : "first");
        // Holds in every case, because either the first toast is still on or the next has just
        // begun.
        EXPECT_TRUE(toasts->isShowing);
    }
}

TEST_F(Toasts, HideComesOnRealTimeAndTheAnimationSwitchesThePanelOff) {
    engine.SetTimeScale(0);
    toasts->ShowMessage("paused");
    EXPECT_TRUE(PanelActive());
    // Just past 1.7 s, so the hide animation has started but not finished. With the time scale at
    // 0, both the wait and the animation have to run on real time.
    Seconds(1.75);
    EXPECT_FALSE(toasts->isShowing);
    EXPECT_EQ(panel->CurrentState(), "Hide");
    EXPECT_TRUE(PanelActive()) << "the hide animation plays first";
    Seconds(0.25);
    EXPECT_FALSE(PanelActive());
}

TEST_F(Toasts, ShowFadesInAndRisesFortyPixelsInAFifthOfASecond) {
    auto* rect = panel->GetGameObject().GetComponent<engine::RectTransform>();
    auto* image = panel->GetGameObject().GetComponent<engine::Image>();
    // The resting place, read before the animation moves the panel.
    const float shownY = rect->anchoredPosition.y;
    toasts->ShowMessage("hello");
    // One frame shows the first pose of the animation: 40 lower and fully transparent.
    Step();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, shownY - 40);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, shownY);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    auto* text = panel->GetGameObject().Find(Notifications::TextChildName)->GetComponent<engine::Text>();
    EXPECT_FLOAT_EQ(text->color.a, 1);
    EXPECT_FALSE(image->raycastTarget) << "a toast never swallows a tap";
}

TEST_F(Toasts, AToastDuringTheHideAnimationKeepsThePanelUp) {
    toasts->ShowMessage("first");
    Seconds(1.75);
    ASSERT_EQ(panel->CurrentState(), "Hide");
    toasts->ShowMessage("second");
    // Without the second toast, the hide animation would have switched the panel off within this
    // half second.
    Seconds(0.5);
    EXPECT_TRUE(PanelActive());
    EXPECT_EQ(panel->CurrentState(), "Show");
    EXPECT_EQ(Shown(), "second");
    // Two seconds after the second toast: its 1.7 s and its own hide animation are both over.
    Seconds(1.5);
    EXPECT_FALSE(PanelActive()) << "the second toast hides in its turn";
}

TEST_F(Toasts, TextIsShownAsGivenEvenWhenItIsAKey) {
    toasts->ShowMessage("There are no places");
    EXPECT_EQ(Shown(), "There are no places");
    // A new scene, since the first toast is still showing and would make the empty one be dropped.
    SetUp();
    toasts->ShowMessage("");
    EXPECT_TRUE(PanelActive());
    EXPECT_EQ(Shown(), "");
}

TEST_F(Toasts, ClientButtonShowsItsTextOncePerToastPeriod) {
    int shows = 0;
    for (int frame = 0; frame < static_cast<int>(4.0 / FrameSeconds); ++frame) {
        // The toast ends inside a step, so reading the state right before the click makes a change
        // from off to on the click's own doing.
        bool before = toasts->isShowing;
        button->onClick.Invoke();
        if (!before && toasts->isShowing) ++shows;
        Step();
    }
    EXPECT_EQ(shows, 3) << "at 0, 1.7 and 3.4 s";
    // The client looks its key up in the table, while ShowMessage shows a key unchanged.
    EXPECT_EQ(Shown(), "No free slots");
}

}  // namespace
