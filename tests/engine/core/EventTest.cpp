/*
 * Pins down the order in which an Event calls its listeners and what happens when listeners or
 * their owners go away, also in the middle of an Invoke. Most tests need no engine and note calls
 * in a journal or a counter. EventOwners runs on the engine fixture because its listeners are
 * components whose objects are destroyed.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using enginetest::Journal;

TEST(Event, CallsListenersInTheOrderAddedWithTheArgument) {
    engine::Event<int> changed;
    Journal calls;
    changed.AddListener([&](int v) { calls.push_back("first " + std::to_string(v)); });
    changed.AddPersistentListener([&](int v) { calls.push_back("designer " + std::to_string(v)); });
    changed.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    changed.Invoke(7);
    EXPECT_EQ(calls, (Journal{"first 7", "designer 7", "second 7"}));
}

TEST(Event, ListenersAddedDuringAnInvokeWaitForTheNextOne) {
    engine::Event<> raised;
    int added = 0;
    // Every Invoke adds one more inner listener. The second Invoke calls the one added by the
    // first and adds another that waits in turn, so the count is 1 and not 2.
    raised.AddListener([&] { raised.AddListener([&] { ++added; }); });
    raised.Invoke();
    EXPECT_EQ(added, 0);
    raised.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(Event, RemovingDuringAnInvokeDoesNotCutThatInvokeShort) {
    engine::Event<> raised;
    Journal calls;
    // The first Invoke still reaches b although a has just removed both; the second finds no
    // listeners and adds nothing to the journal.
    raised.AddListener([&] {
        calls.push_back("a");
        raised.RemoveAllListeners();
    });
    raised.AddListener([&] { calls.push_back("b"); });
    raised.Invoke();
    raised.Invoke();
    EXPECT_EQ(calls, (Journal{"a", "b"}));
}

TEST(Event, RemoveAllListenersKeepsTheDesignersWiring) {
    engine::Event<> clicked;
    Journal calls;
    clicked.AddPersistentListener([&] { calls.push_back("designer"); });
    clicked.AddListener([&] { calls.push_back("run time"); });
    clicked.RemoveAllListeners();
    clicked.AddListener([&] { calls.push_back("rewired"); });
    clicked.Invoke();
    EXPECT_EQ(calls, (Journal{"designer", "rewired"}));
}

TEST(Event, RemoveListenerTakesOnlyThatOne) {
    engine::Event<> raised;
    Journal calls;
    auto id = raised.AddListener([&] { calls.push_back("gone"); });
    raised.AddListener([&] { calls.push_back("kept"); });
    raised.RemoveListener(id);
    raised.Invoke();
    EXPECT_EQ(calls, Journal{"kept"});
}

// A unit that listens to a manager's event and never unsubscribes.
class Listener : public engine::Component {
public:
    int calls = 0;
    void Subscribe(engine::Event<bool>& e) {
        // Passing the component as owner ties the listener to its life. Without it, the lambda
        // would use a dangling this once the object is destroyed.
        e.AddListener(*this, [this](bool) { ++calls; });
    }
};

using EventOwners = EngineFixture;

TEST_F(EventOwners, ListenersOfDestroyedOwnersAreSkipped) {
    Listener* gone = nullptr;
    Listener* kept = nullptr;
    Load([&](engine::Scene& s) {
        gone = s.CreateObject("gone")->AddComponent<Listener>();
        kept = s.CreateObject("kept")->AddComponent<Listener>();
    });
    engine::Event<bool> boostChanged;
    gone->Subscribe(boostChanged);
    kept->Subscribe(boostChanged);
    engine.Destroy(&gone->GetGameObject());
    // Lets a frame pass so that the destruction is over before the event is raised. From here on
    // gone must not be read, so the test looks at kept alone.
    Step(1);
    boostChanged.Invoke(true);
    EXPECT_EQ(kept->calls, 1);
}

TEST(Event, AnOwnerGoneDuringAnInvokeIsSkippedInThatInvoke) {
    engine::Event<bool> raised;
    auto owner = std::make_unique<engine::Object>();
    // Destroys the owner of the second listener while the Invoke is under way. Owners must
    // therefore be checked right before each call, as a check made once at the start would still
    // find this one alive.
    raised.AddListener([&](bool) { owner.reset(); });
    bool ranAfterDeath = false;
    raised.AddListener(*owner, [&](bool) { ranAfterDeath = true; });
    raised.Invoke(true);
    EXPECT_FALSE(ranAfterDeath);
}

}  // namespace
