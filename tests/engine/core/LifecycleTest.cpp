/*
 * Pins down when the engine runs component callbacks and how activation, reparenting, destruction,
 * pausing and hiding affect them. A test builds its scene in the lambda given to Load, moves on by
 * frames with Step, and compares the journal, to which probes append lines such as "a.Start", with
 * the order it expects. When Load returns, Awake, OnEnable and Start have run for active objects,
 * but no Update has. Tests interested only in later events therefore clear the journal first.
 * Probe hooks such as onAwake and onUpdate let a test act from inside a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using enginetest::Probe;
namespace order = engine::awake_order;

// Designer data set on a component after it was added, the way the scene builders do it.
class Tank : public engine::Component {
public:
    float speed = 0;
    std::vector<int> route;
};

// Reads another component's designer data in its Awake, before that component has woken.
class TankWatcher : public engine::Component {
public:
    // Starts at -1 so that three outcomes stay apart: -1 means no Tank was found or Awake did not
    // run, 0 means the Tank was found before its data was set, and any other value is the
    // designer's.
    float seenSpeed = -1;
    size_t seenRouteLength = 0;
    void Awake() override {
        // A missing Tank leads to -1 and 0 below, so the test fails on an expectation instead of a
        // null pointer.
        Tank* tank = engine::Engine::Current().FindObjectOfType<Tank>();
        seenSpeed = tank ? tank->speed : -1;
        seenRouteLength = tank ? tank->route.size() : 0;
    }
};

using Lifecycle = EngineFixture;

// Looks for the earliest Start of the three probes and requires each Awake and OnEnable to come
// before it, without fixing the order inside either phase.
TEST_F(Lifecycle, EveryAwakeOfALoadRunsBeforeAnyStart) {
    Load([&](engine::Scene& s) {
        for (const char* label : {"a", "b", "c"}) AddProbe(s, label);
    });
    auto starts = Lines("a.Start");
    // Shows that the Starts already ran inside Load, so the comparisons below have something to
    // compare with.
    ASSERT_EQ(starts.size(), 1u);
    // One past the last valid index, hence larger than any real position and a neutral start for
    // the minimum.
    size_t firstStart = journal.size();
    for (const char* label : {"a", "b", "c"})
        firstStart = std::min(firstStart, IndexOf(std::string(label) + ".Start"));
    for (const char* label : {"a", "b", "c"}) {
        EXPECT_LT(IndexOf(std::string(label) + ".Awake"), firstStart) << label;
        EXPECT_LT(IndexOf(std::string(label) + ".OnEnable"), firstStart) << label;
    }
}

// Compares the whole journal, so an extra or missing callback fails as well. Each component
// finishes its Awake and OnEnable pair before the next one wakes, and the Starts follow as a
// separate pass.
TEST_F(Lifecycle, OnEnableFollowsEachAwakeAtOnce) {
    Load([&](engine::Scene& s) {
        AddProbe(s, "a");
        AddProbe(s, "b");
    });
    std::vector<std::string> expected = {"a.Awake",    "a.OnEnable", "b.Awake",
                                         "b.OnEnable", "a.Start",    "b.Start"};
    EXPECT_EQ(journal, expected);
}

// The optional last argument of AddProbe sets the awake order. Created as manager1, level,
// manager2, storage, the probes wake as storage, level, manager1, manager2: the two with an
// explicit order go ahead, and the two without one keep the order in which they were created.
TEST_F(Lifecycle, AwakesRunStorageFirstThenLevelThenByCreation) {
    Load([&](engine::Scene& s) {
        AddProbe(s, "manager1");
        AddProbe(s, "level", order::PlayerLevel);
        AddProbe(s, "manager2");
        AddProbe(s, "storage", order::Storage);
    });
    std::vector<std::string> awakes;
    for (const auto& line : journal)
        if (line.ends_with(".Awake")) awakes.push_back(line);
    std::vector<std::string> expected = {"storage.Awake", "level.Awake", "manager1.Awake", "manager2.Awake"};
    EXPECT_EQ(awakes, expected);
}

// The watcher is created before the tank, so by creation order it wakes first. It can see 300 and
// three route entries only if no Awake runs until the builder lambda has returned; waking inside
// AddComponent would leave it without a Tank to find.
TEST_F(Lifecycle, DesignerDataIsInPlaceBeforeAnyAwake) {
    TankWatcher* watcher = nullptr;
    Load([&](engine::Scene& s) {
        watcher = s.CreateObject("watcher")->AddComponent<TankWatcher>();
        Tank* tank = s.CreateObject("tank")->AddComponent<Tank>();
        tank->speed = 300;
        tank->route = {1, 2, 3};
    });
    EXPECT_EQ(watcher->seenSpeed, 300);
    EXPECT_EQ(watcher->seenRouteLength, 3u);
}

// Switching the component and then its object off and on enables p twice more, but must not bring
// a second Start. The switches happen between frames and so cost no update: 2 + 2 steps give 4.
TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    Step(2);
    p->SetEnabled(false);
    p->SetEnabled(true);
    p->GetGameObject().SetActive(false);
    p->GetGameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(Lines("p.Start").size(), 1u);
    EXPECT_LT(IndexOf("p.Start"), IndexOf("p.Update"));
    EXPECT_EQ(p->updates, 4);
}

// Follows a probe that sleeps through the load, is activated from another probe's Update, and only
// then goes through its callbacks, spread over two frames.
TEST_F(Lifecycle, ObjectInactiveAtLoadWakesOnFirstActivation) {
    Probe* hidden = nullptr;
    Probe* opener = nullptr;
    Load([&](engine::Scene& s) {
        hidden = AddProbe(s, "hidden");
        // Comes after the probe was added but before the load's Awake pass, which therefore passes
        // this object by.
        hidden->GetGameObject().SetActive(false);
        opener = AddProbe(s, "opener");
    });
    Step(1);
    EXPECT_TRUE(Lines("hidden").empty());

    // The hook clears itself so that the activation happens in one frame only. The note is written
    // after SetActive returns and serves as a marker for what ran inside that call.
    opener->onUpdate = [&](Probe& self) {
        hidden->GetGameObject().SetActive(true);
        self.Note("activated");
        self.onUpdate = nullptr;
    };
    Step(1);
    // Awake and OnEnable run inside SetActive; Start waits for the next frame, before its Update.
    std::vector<std::string> expected = {"hidden.Awake", "hidden.OnEnable"};
    // The frame that activates the object gives it no Update or LateUpdate either; both come
    // together with Start in the following one.
    EXPECT_EQ(Lines("hidden"), expected);
    // OnEnable standing before the marker proves that it ran inside SetActive and not merely later
    // in the same frame.
    EXPECT_LT(IndexOf("hidden.OnEnable"), IndexOf("opener.activated"));
    Step(1);
    expected = {"hidden.Awake", "hidden.OnEnable", "hidden.Start", "hidden.Update", "hidden.LateUpdate"};
    EXPECT_EQ(Lines("hidden"), expected);
}

// The probe sits on a child so that three switches can be tried: the parent, the component and the
// object itself. Each has to report at once, without a Step.
TEST_F(Lifecycle, ActivationCallsOnEnableAndOnDisableInsideTheCall) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) {
        engine::GameObject* parent = s.CreateObject("parent");
        p = parent->CreateChild("child")->AddComponent<Probe>(journal, "p");
    });
    engine::GameObject& parent = *p->GetGameObject().Parent();
    struct Toggle {
        const char* name;
        std::function<void()> call;
        const char* expected;
    };
    // The rows depend on their order. Each "off" row is undone by the "on" row after it, so the
    // next pair begins with p active again. A row inserted in between has to restore that state.
    const Toggle toggles[] = {
        {"parent off", [&] { parent.SetActive(false); }, "p.OnDisable"},
        {"parent on", [&] { parent.SetActive(true); }, "p.OnEnable"},
        {"component off", [&] { p->SetEnabled(false); }, "p.OnDisable"},
        {"component on", [&] { p->SetEnabled(true); }, "p.OnEnable"},
        {"self off", [&] { p->GetGameObject().SetActive(false); }, "p.OnDisable"},
        {"self on", [&] { p->GetGameObject().SetActive(true); }, "p.OnEnable"},
    };
    for (const Toggle& t : toggles) {
        journal.clear();
        t.call();
        // Equality with a one-element list also rules out a callback that is sent twice.
        EXPECT_EQ(journal, std::vector<std::string>{t.expected}) << t.name;
    }
}

// Reparenting changes whether p is effectively active although nobody calls SetActive on it, so
// SetParent itself has to send the callbacks.
TEST_F(Lifecycle, MovingUnderAnInactiveParentDisablesAtOnce) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) {
        s.CreateObject("closed")->SetActive(false);
        p = AddProbe(s, "p");
    });
    // The lookup by root name has to return the object even though it is inactive.
    engine::GameObject* closed = engine.ActiveScene().FindRoot("closed");
    journal.clear();
    p->GetGameObject().SetParent(closed);
    EXPECT_EQ(journal, std::vector<std::string>{"p.OnDisable"});
    // A null parent makes the object a root again, out of reach of the inactive one, which enables
    // it.
    p->GetGameObject().SetParent(nullptr);
    EXPECT_EQ(journal.back(), "p.OnEnable");
}

// While the parent is off, p's own flags can change without changing its effective state, so no
// callback is due. Both flags end up on, yet IsActiveAndEnabled stays false because the parent
// counts too.
TEST_F(Lifecycle, NoOnEnableWhileTheParentIsInactive) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) {
        engine::GameObject* parent = s.CreateObject("parent");
        p = parent->CreateChild("child")->AddComponent<Probe>(journal, "p");
    });
    engine::GameObject& parent = *p->GetGameObject().Parent();
    parent.SetActive(false);
    // Drops the OnDisable that switching the parent off has just caused.
    journal.clear();
    p->GetGameObject().SetActive(false);
    p->GetGameObject().SetActive(true);
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(p->IsActiveAndEnabled());
}

// Two probes share an object, and the first switches that object off in the middle of its own
// Awake. The Awake still runs to its end, but no OnEnable follows and the second probe is not
// woken.
TEST_F(Lifecycle, DeactivatingItselfInAwakeTakesEffectAndAwakeGoesOn) {
    Probe* self = nullptr;
    Probe* sibling = nullptr;
    Load([&](engine::Scene& s) {
        engine::GameObject* o = s.CreateObject("o");
        self = o->AddComponent<Probe>(journal, "self");
        sibling = o->AddComponent<Probe>(journal, "sibling");
        // Setting the hook after AddComponent is early enough, because the load wakes components
        // only after the builder is done.
        self->onAwake = [](Probe& p) {
            p.GetGameObject().SetActive(false);
            p.Note("still running");
        };
    });
    Step(2);
    std::vector<std::string> expected = {"self.Awake", "self.still running"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(self->GetGameObject().ActiveSelf());

    // The sibling's Awake waited for the object's next activation.
    self->GetGameObject().SetActive(true);
    Step(1);
    expected = {"self.OnEnable", "sibling.Awake", "sibling.OnEnable"};
    // The first two lines date from the load, so the slice starts at 2 and covers the three lines
    // written by SetActive. The first probe has already woken and gets only OnEnable; its sibling
    // gets both Awake and OnEnable. The Step adds its own lines behind them.
    EXPECT_EQ(std::vector<std::string>(journal.begin() + 2, journal.begin() + 5), expected);
    EXPECT_EQ(Lines("self.Awake").size(), 1u);
    EXPECT_EQ(self->updates, 1);
    EXPECT_EQ(sibling->updates, 1);
}

// OnDisable stands between Start and the note, so the deactivation took effect inside the call
// while Start went on. The three frames that follow add no Update, otherwise the full comparison
// would fail.
TEST_F(Lifecycle, DeactivatingItselfInStartTakesEffectAndStartGoesOn) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) {
        p = AddProbe(s, "p");
        p->onStart = [](Probe& self) {
            self.GetGameObject().SetActive(false);
            self.Note("still running");
        };
    });
    Step(3);
    std::vector<std::string> expected = {"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable",
                                         "p.still running"};
    EXPECT_EQ(journal, expected);
}

// Each case loads a new scene with a new probe. One frame before hiding gives updates == 1, and
// the three frames after it must leave that number alone.
TEST_F(Lifecycle, OnlyActiveAndEnabledComponentsUpdate) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> hide;
    };
    const Case cases[] = {
        {"component disabled", [](Probe& p) { p.SetEnabled(false); }},
        {"object inactive", [](Probe& p) { p.GetGameObject().SetActive(false); }},
        {"parent inactive", [](Probe& p) { p.GetGameObject().Parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Probe* p = nullptr;
        Load([&](engine::Scene& s) {
            p = s.CreateObject("parent")->CreateChild("child")->AddComponent<Probe>(journal, "p");
        });
        Step(1);
        c.hide(*p);
        Step(3);
        EXPECT_EQ(p->updates, 1) << c.name;
    }
}

// The list of components to update is kept between frames; every kind of change must reach it.
TEST_F(Lifecycle, UpdatesFollowTheTreeAfterEachChangeBetweenFrames) {
    // The cases below run on this one scene and build on each other: each starts from the tree the
    // previous one left. Reordering or removing a row changes what the later rows should expect.
    Probe *a = nullptr, *b = nullptr, *c = nullptr;
    Load([&](engine::Scene& s) {
        a = AddProbe(s, "a");
        b = AddProbe(s, "b");
        c = AddProbe(s, "c");
    });
    Step(2);
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> updates;
    };
    // Updates follow the tree, a parent before its children and siblings by index. Moving c under
    // b turns c, a, b into a, b, c, and switching b off then takes c along. The destroyed object
    // still updates in the frame after the request, since it goes only at that frame's end; the
    // last row shows it gone.
    const Case cases[] = {
        {"nothing", [] {}, {"a", "b", "c"}},
        {"sibling order", [&] { c->GetGameObject().SetSiblingIndex(0); }, {"c", "a", "b"}},
        {"deactivated", [&] { a->GetGameObject().SetActive(false); }, {"c", "b"}},
        {"reactivated", [&] { a->GetGameObject().SetActive(true); }, {"c", "a", "b"}},
        {"moved under another",
         [&] { c->GetGameObject().SetParent(&b->GetGameObject(), true); },
         {"a", "b", "c"}},
        {"parent deactivated", [&] { b->GetGameObject().SetActive(false); }, {"a"}},
        {"destroyed", [&] { engine.Destroy(&a->GetGameObject()); }, {"a"}},
        {"after the destruction", [] {}, {}},
    };
    for (const Case& k : cases) {
        k.apply();
        // Cleared after the change, because the change may write OnEnable or OnDisable lines of
        // its own.
        journal.clear();
        Step(1);
        std::vector<std::string> seen;
        // ".Update" has 7 characters, so "a.Update" is cut to "a". The dot in the suffix keeps
        // "a.LateUpdate" out, and the size check requires a label in front of it.
        for (const auto& line : Lines(""))
            if (line.size() > 7 && line.ends_with(".Update")) seen.push_back(line.substr(0, line.size() - 7));
        EXPECT_EQ(seen, k.updates) << k.change;
    }
}

// The component is added while the frame's updates are running. It wakes before AddComponent
// returns, as the position of the note shows, but this frame neither starts nor updates it.
TEST_F(Lifecycle, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    Probe* adder = nullptr;
    Probe* added = nullptr;
    Load([&](engine::Scene& s) { adder = AddProbe(s, "adder"); });
    adder->onUpdate = [&](Probe& self) {
        added = self.GetGameObject().AddComponent<Probe>(journal, "added");
        self.Note("added");
        self.onUpdate = nullptr;
    };
    Step(1);
    EXPECT_LT(IndexOf("added.OnEnable"), IndexOf("adder.added"));
    EXPECT_TRUE(Lines("added.Start").empty());
    EXPECT_EQ(added->updates, 0);
    Step(1);
    EXPECT_LT(IndexOf("added.Start"), IndexOf("added.Update"));
}

// The watcher is added before the child that carries the Tank, so reading 250 proves that
// Instantiate holds Awake back until the prefab function is done. AddComponent on an object that
// is already live wakes the component at once instead.
TEST_F(Lifecycle, InstantiatedTemplateHasEveryComponentBeforeAnyAwake) {
    Load([](engine::Scene&) {});
    engine::Prefab prefab = [](engine::GameObject& o) {
        o.AddComponent<TankWatcher>();
        o.CreateChild("hull")->AddComponent<Tank>()->speed = 250;
    };
    engine::GameObject* copy = engine.Instantiate(prefab, "copy");
    EXPECT_EQ(copy->GetComponent<TankWatcher>()->seenSpeed, 250);
    // Checked without a Step: the copy is awake by the time Instantiate returns.
    EXPECT_TRUE(copy->GetComponent<TankWatcher>()->HasAwoken());
}

// The killer requests the destruction in its Update, and the victim still gets its own Update
// later in that frame. OnDestroy comes only after drawing, reaches the child as well, and reaches
// it once.
TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    Probe* victim = nullptr;
    Probe* killer = nullptr;
    engine::GameObject* child = nullptr;
    Load([&](engine::Scene& s) {
        killer = AddProbe(s, "killer");
        victim = AddProbe(s, "victim");
        child = victim->GetGameObject().CreateChild("child");
        child->AddComponent<Probe>(journal, "child");
    });
    // After the Step the plain pointers to the victim and its child no longer point at live
    // objects. A Ref can still be tested then and turns false when its object is gone.
    engine::Ref<engine::GameObject> victimRef(&victim->GetGameObject()), childRef(child);
    killer->onUpdate = [&](Probe& self) {
        engine::Engine::Current().Destroy(&victim->GetGameObject());
        self.Note("destroyed");
        self.onUpdate = nullptr;
    };
    // Marks the moment of drawing in the journal, so that other lines can be placed before or
    // after it.
    engine.renderHooks.push_back([&] { journal.push_back("render"); });
    Step(1);
    EXPECT_LT(IndexOf("render"), IndexOf("victim.OnDestroy"));
    EXPECT_LT(IndexOf("killer.destroyed"), IndexOf("victim.Update"));
    EXPECT_EQ(Lines("child.OnDestroy").size(), 1u);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine.FindObject("victim"), nullptr);
}

// No Step separates the request from the lookups, so the object still exists. The searches by
// name, by type and for a list of a type nevertheless have to leave it out.
TEST_F(Lifecycle, DestroyedObjectIsNoLongerFoundWithinTheFrame) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    engine.Destroy(&p->GetGameObject());
    EXPECT_EQ(engine.FindObject("p"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), nullptr);
    EXPECT_TRUE(engine.FindObjectsOfType<Probe>().empty());
}

// Passing a component to Destroy removes just that component; its object and the second probe on
// it live on.
TEST_F(Lifecycle, DestroyedComponentGoesAloneAtTheEndOfTheFrame) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) {
        p = AddProbe(s, "p");
        p->GetGameObject().AddComponent<Probe>(journal, "other");
    });
    engine::Ref<engine::Component> ref(p);
    // Fetched while p is alive, because p cannot be used to reach the object after the Step.
    engine::GameObject& o = p->GetGameObject();
    engine.Destroy(p);
    Step(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Probe>()->Label(), "other");
    // Only the last two lines matter: they come after the frame's updates, with OnDisable ahead of
    // OnDestroy.
    std::vector<std::string> tail(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

// The object was switched off in the builder and so did not wake. The journal has to stay
// completely empty, which rules out OnDisable as well as OnDestroy.
TEST_F(Lifecycle, OnDestroyOnlyForComponentsThatWoke) {
    Load([&](engine::Scene& s) {
        Probe* p = AddProbe(s, "sleeper");
        p->GetGameObject().SetActive(false);
    });
    engine.Destroy(engine.ActiveScene().FindRoot("sleeper"));
    Step(1);
    EXPECT_TRUE(journal.empty());
}

// Each event reaches both components before the next event is sent.
TEST_F(Lifecycle, PauseAndQuitReachEveryAwakeComponent) {
    Load([&](engine::Scene& s) {
        AddProbe(s, "a");
        AddProbe(s, "b");
    });
    journal.clear();
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    std::vector<std::string> expected = {"a.Pause", "b.Pause", "a.Resume", "b.Resume", "a.Quit", "b.Quit"};
    EXPECT_EQ(journal, expected);
}

// Pause and Quit each write the store once. Quit does so even here, where the engine is still
// paused.
TEST_F(Lifecycle, PauseCommitsTheStore) {
    Load([](engine::Scene&) {});
    int before = Store().Commits();
    engine.Pause(true);
    EXPECT_EQ(Store().Commits(), before + 1);
    engine.Quit();
    EXPECT_EQ(Store().Commits(), before + 2);
}

}  // namespace

// What the platform says, in order: an advert's pause ('a' on, 'A' off) and the window being hidden
// ('h') or shown again ('H'); and what the components hear.
struct PauseCase {
    // Also becomes part of the generated test's name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    const char* said;
    std::vector<std::string> heard;
};

// googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// PauseCase. Without it, a failure message would show the struct as raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class PauseCauses : public EngineFixture, public ::testing::WithParamInterface<PauseCase> {};

// Pause is heard when the first cause begins and Resume when the last one has ended. In "ahAH",
// 'a' pauses, 'h' adds nothing, 'A' ends the advert while the window is still hidden and so stays
// silent, and 'H' resumes.
TEST_P(PauseCauses, ComponentsHearOnePauseHoweverTheCausesOverlap) {
    Load([&](engine::Scene& s) { AddProbe(s, "p"); });
    journal.clear();
    for (const char* c = GetParam().said; *c; ++c) {
        // Lower case switches a cause on and upper case switches it off, so the comparison itself
        // yields the argument.
        if (*c == 'a' || *c == 'A') engine.Pause(*c == 'a');
        if (*c == 'h' || *c == 'H') engine.SetHidden(*c == 'h');
    }
    EXPECT_EQ(journal, GetParam().heard);
}

// Repeated hides and shows have to collapse into a single pair, and a show with nothing hidden
// before it must stay silent.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, PauseCauses,
    ::testing::Values(PauseCase{"Advert", "aA", {"p.Pause", "p.Resume"}},
                      PauseCase{"Minimised", "hH", {"p.Pause", "p.Resume"}},
                      PauseCase{"MinimisedTwice", "hhHH", {"p.Pause", "p.Resume"}},
                      PauseCase{"MinimisedDuringAnAdvert", "ahHA", {"p.Pause", "p.Resume"}},
                      PauseCase{"AdvertEndsWhileMinimised", "ahAH", {"p.Pause", "p.Resume"}},
                      PauseCase{"ShownWithoutBeingHidden", "H", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// While the game is hidden, Step changes nothing: 60 calls move neither the updates, the frame
// count, the game time nor the real time. Once shown again, the first Step advances by one
// ordinary frame and does not make up for the hidden stretch.
TEST_F(Lifecycle, AHiddenGameIsNotSteppedAndGoesOnWhereItStopped) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    Step(3);
    const double time = engine.GetTime().time, realTime = engine.GetTime().realTime;
    const uint64_t frames = engine.GetTime().frameCount;
    const int updates = p->updates;
    int commits = Store().Commits();

    engine.SetHidden(true);
    EXPECT_EQ(Store().Commits(), commits + 1) << "hiding the game is a pause: the store is written";
    // Read again because hiding has just added one commit. The check after the 60 steps then shows
    // that they write nothing more.
    commits = Store().Commits();
    Step(60);
    EXPECT_EQ(p->updates, updates);
    EXPECT_EQ(engine.GetTime().frameCount, frames);
    EXPECT_EQ(engine.GetTime().time, time);
    EXPECT_EQ(engine.GetTime().realTime, realTime);
    EXPECT_EQ(Store().Commits(), commits);

    engine.SetHidden(false);
    Step(1);
    EXPECT_EQ(p->updates, updates + 1);
    // Real time is a sum of floating-point steps, so this comparison tolerates rounding. The
    // checks above can be exact because there the values must not move at all.
    EXPECT_DOUBLE_EQ(engine.GetTime().realTime, realTime + enginetest::FrameSeconds);
}

// Unlike hiding, a pause by itself only notifies the components: five steps still give five
// updates.
TEST_F(Lifecycle, AnAdvertPauseLeavesTheFramesRunning) {
    Probe* p = nullptr;
    Load([&](engine::Scene& s) { p = AddProbe(s, "p"); });
    const int updates = p->updates;
    engine.Pause(true);
    Step(5);
    EXPECT_EQ(p->updates, updates + 5);
    engine.Pause(false);
}
