/*
 * Covers the change from one scene to another: when a requested load takes effect, what is torn
 * down and what is carried over. LoadScene only leaves a request; the current frame runs to its
 * end, and the swap happens at the start of the next one. The fixture prepares two scenes whose
 * builders store their probe in a member, so after each load that member points at the newest
 * probe.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using enginetest::Journal;
using enginetest::Probe;

engine::Routine CountFrames(int& count) {
    for (;;) {
        co_await engine::NextFrame{};
        ++count;
    }
}

// Shows whether the frame in which it was started still reaches its end, and which frame that was.
engine::Routine NoteEndOfFrame(Journal& journal) {
    co_await engine::EndOfFrame{};
    journal.push_back("end of frame@" + std::to_string(engine::Time::FrameCount()));
}

// Two scenes, each with a probe named after it; the start scene is loaded.
class SceneLoads : public EngineFixture {
protected:
    void SetUp() override {
        // Only registers the builder. The member stays null until a test actually loads this
        // scene.
        engine.RegisterScene("game", [&](engine::Scene& s) { game = AddProbe(s, "game"); });
        Load([&](engine::Scene& s) { start = AddProbe(s, "start"); }, "start");
        // Drops the lines of the first load, so each test starts with an empty journal.
        journal.clear();
    }
    // Refilled when its scene is built again. After a switch to the other scene it still holds the
    // address of a destroyed probe and must not be used.
    Probe* start = nullptr;
    Probe* game = nullptr;
};

// The frame with the request finishes normally, drawing included. In the next frame the old scene
// is torn down before the new one wakes, and the new scene gets its Start, Update and LateUpdate
// in that same frame.
TEST_F(SceneLoads, ALoadTakesEffectAtTheStartOfTheNextFrame) {
    engine.renderHooks.push_back([&] { journal.push_back("render"); });
    start->onUpdate = [&](Probe& self) {
        engine::Engine::Current().LoadScene("game");
        self.onUpdate = nullptr;
    };
    Step(1);
    EXPECT_EQ(engine.ActiveSceneName(), "start");
    EXPECT_EQ(journal, (Journal{"start.Update", "start.LateUpdate", "render"}));
    journal.clear();
    Step(1);
    EXPECT_EQ(engine.ActiveSceneName(), "game");
    Journal expected = {"start.OnDisable", "start.OnDestroy", "game.Awake",      "game.OnEnable",
                        "game.Start",      "game.Update",     "game.LateUpdate", "render"};
    EXPECT_EQ(journal, expected);
}

// The two extra probes are added between frames, so their Start falls in the next Step. The
// request comes in the middle of that pass, yet the neighbour still gets its Start and Update.
TEST_F(SceneLoads, ALoadAskedForInStartLeavesTheRestOfTheFrameAlone) {
    Probe* host = start;
    Probe* jumper = host->GetGameObject().AddComponent<Probe>(journal, "jumper");
    Probe* neighbour = host->GetGameObject().AddComponent<Probe>(journal, "neighbour");
    jumper->onStart = [&](Probe& self) {
        engine::Engine::Current().LoadScene("game");
        self.StartRoutine(NoteEndOfFrame(journal));
    };
    Step(1);
    EXPECT_EQ(engine.ActiveSceneName(), "start");
    EXPECT_EQ(Lines("neighbour.Start").size(), 1u);
    EXPECT_EQ(Lines("neighbour.Update").size(), 1u);
    EXPECT_EQ(Lines("jumper.Update").size(), 1u);
    // A routine started right after the request still sees the end of its frame.
    EXPECT_EQ(Lines("end of frame@"), Journal{"end of frame@1"});
    EXPECT_EQ(neighbour->updates, 1);
    Step(1);
    EXPECT_EQ(engine.ActiveSceneName(), "game");
    EXPECT_EQ(Lines("game.Update").size(), 1u);
}

// Compares the last probe's OnEnable with the first probe's Start, the two lines closest to the
// border between the phases.
TEST_F(SceneLoads, TheNewScenesAwakesAllRunBeforeItsStarts) {
    engine.RegisterScene("busy", [&](engine::Scene& s) {
        for (const char* label : {"x", "y", "z"}) AddProbe(s, label);
    });
    engine.LoadScene("busy");
    Step(1);
    EXPECT_LT(IndexOf("z.OnEnable"), IndexOf("x.Start"));
}

// The routine counts in the one frame before the request. The swap comes ahead of the next
// resumption, so the count stays at 1 and the scheduler ends up with nothing running.
TEST_F(SceneLoads, TheOldScenesObjectsAndRoutinesAreGone) {
    engine::Ref<engine::GameObject> old(&start->GetGameObject());
    int count = 0;
    start->StartRoutine(CountFrames(count));
    Step(1);
    engine.LoadScene("game");
    Step(3);
    EXPECT_FALSE(old);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(engine.FindObject("start"), nullptr);
    EXPECT_EQ(engine.GetScheduler().Running(), 0u);
}

TEST_F(SceneLoads, SurvivorsKeepLivingAndStayFindable) {
    engine::GameObject* keeper = engine.CreateObject("keeper");
    Probe* kept = keeper->AddComponent<Probe>(journal, "keeper");
    engine::GameObject* child = keeper->CreateChild("child");
    // Called on the child, but it is the whole tree that survives: the root is found again after
    // the load and the child belongs to the survivors' scene.
    engine.DontDestroyOnLoad(child);
    int count = 0;
    kept->StartRoutine(CountFrames(count));
    engine.LoadScene("game");
    Step(3);
    EXPECT_EQ(engine.FindObject("keeper"), keeper);
    EXPECT_EQ(keeper->Find("child")->GetScene(), &engine.Survivors());
    // The count and the updates both reach 3 over three frames, so the frame with the swap is not
    // lost to survivors.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(Lines("keeper.OnDestroy").empty());
    EXPECT_EQ(kept->updates, 3);
    // A second switch shows that survival is not limited to a single load.
    engine.LoadScene("start");
    Step(1);
    EXPECT_EQ(engine.FindObject("keeper"), keeper);
}

// The Ref keeps watching the old probe, while the builder has put the new one into the member. One
// Awake and one OnDestroy show that the old probe was replaced and not woken again.
TEST_F(SceneLoads, ReloadingTheActiveSceneBuildsItAfresh) {
    engine::Ref<Probe> first(start);
    engine.LoadScene(engine.ActiveSceneName());
    Step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), start);
    EXPECT_EQ(Lines("start.Awake").size(), 1u);
    EXPECT_EQ(Lines("start.OnDestroy").size(), 1u);
}

// The refused request leaves the current scene running, and its probe is updated as usual.
TEST_F(SceneLoads, AnUnknownSceneIsRefusedWithAnError) {
    engine::LogCapture log;
    engine.LoadScene("nowhere");
    Step(1);
    EXPECT_EQ(engine.ActiveSceneName(), "start");
    EXPECT_TRUE(log.Contains("nowhere"));
    EXPECT_EQ(start->updates, 1);
}

// The earlier request is dropped before its builder's probe can wake, so the journal holds no line
// from it.
TEST_F(SceneLoads, TheLastRequestOfAFrameWins) {
    engine.RegisterScene("other", [&](engine::Scene& s) { AddProbe(s, "other"); });
    engine.LoadScene("other");
    engine.LoadScene("game");
    Step(1);
    EXPECT_EQ(engine.ActiveSceneName(), "game");
    EXPECT_TRUE(Lines("other").empty());
}

}  // namespace
