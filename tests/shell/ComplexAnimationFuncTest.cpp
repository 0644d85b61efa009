/*
 * Checks that the middle event calls its listeners in order, drops those added at run time after
 * one call, and is raised by its own animation event name.
 */
#include "shell/ComplexAnimationFunc.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/EngineFixture.h"

namespace {

class MiddleEvent : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        Load([&](engine::Scene& s) {
            func = s.CreateObject("Overlay")->AddComponent<game::ComplexAnimationFunc>();
        });
    }
    game::ComplexAnimationFunc* func = nullptr;
};

TEST_F(MiddleEvent, RunsListenersInOrderOnceAndKeepsTheDesignersWiring) {
    std::string calls;
    func->GetOnMiddle().AddPersistentListener([&] { calls += "p"; });
    func->GetOnMiddle().AddListener([&] { calls += "1"; });
    func->GetOnMiddle().AddListener([&] { calls += "2"; });
    func->MiddleOfAnimation();
    func->MiddleOfAnimation();
    // The first call adds "p12"; the second adds just "p", as the two run-time listeners are gone
    // by then.
    EXPECT_EQ(calls, "p12p");
}

TEST_F(MiddleEvent, AnswersOnlyItsOwnAnimationEvent) {
    int calls = 0;
    func->GetOnMiddle().AddPersistentListener([&] { ++calls; });
    // The result says whether the name was taken; a refused name must not reach the listener.
    EXPECT_FALSE(func->OnAnimationEvent("HideSelf"));
    EXPECT_TRUE(func->OnAnimationEvent(game::ComplexAnimationFunc::MiddleEvent));
    EXPECT_EQ(calls, 1);
}

}  // namespace
