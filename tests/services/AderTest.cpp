/*
 * Measures how often Ader asks for an interstitial by stepping quarter-second frames and counting
 * the adverts that appear. Each advert is closed as soon as it is counted, so that it cannot hold
 * up the next one. The first Ader waits ten seconds between requests; a second scene brings one
 * with three seconds, which has to give way to the first.
 */
#include "services/Ader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/desktop/DesktopAdverts.h"
#include "services/AdmobBackground.h"
#include "services/AdsManager.h"
#include "tests/engine/EngineFixture.h"

namespace {
using game::Ader;

// A quarter second is exact in binary, so adding up ticks reaches whole seconds without rounding.
// TicksPerSecond must remain its inverse.
constexpr double Tick = 0.25;
constexpr int TicksPerSecond = 4;

// Interstitials always load at once and close as soon as they are counted.
class AderTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        // The static instance outlives a single test. Left over from an earlier one, it could make
        // this test's first Ader count as a later copy.
        Ader::instance = nullptr;
        Service().settings = engine::DesktopAdverts::Scripted(true, 0);
        // Only registers the scene: second stays null until a test loads "later".
        engine.RegisterScene("later", [this](engine::Scene& s) { second = AddAder(s, 3); });
        Load([this](engine::Scene& s) {
            s.CreateObject("AdmobBackground")->AddComponent<game::AdmobBackground>();
            s.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
            first = AddAder(s, 10);
        });
    }
    static Ader* AddAder(engine::Scene& s, float interval) {
        Ader* ader = s.CreateObject("Ader")->AddComponent<Ader>();
        ader->intervalSeconds = interval;
        return ader;
    }
    engine::DesktopAdverts& Service() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
    // Seconds of real time in quarter-second frames; every interstitial shown is counted and closed.
    void Run(double seconds) {
        // The cast cuts off any part of a tick: 9.5 seconds are 38 ticks.
        for (int i = 0; i < static_cast<int>(seconds * TicksPerSecond); ++i) {
            Step(1, Tick);
            if (Service().IsShowing()) {
                ++shown;
                Service().FinishShowing();
            }
        }
    }

    Ader* first = nullptr;
    Ader* second = nullptr;
    int shown = 0;
};

TEST_F(AderTest, AsksForAnInterstitialEveryFullInterval) {
    Run(9.5);
    EXPECT_EQ(shown, 0) << "the first request comes one full interval after the start";
    Run(1);
    EXPECT_EQ(shown, 1);
    // The clock now stands at 30.5 seconds, past the requests at 10, 20 and 30.
    Run(20);
    EXPECT_EQ(shown, 3);
}

TEST_F(AderTest, AnIntervalChangeAppliesFromTheNextWait) {
    Run(10.5);
    ASSERT_EQ(shown, 1);
    // Changed at 10.5 seconds, while the wait begun at 10 is running. That wait still ends at 20,
    // and the next one at 22, before the last check at 22.5.
    first->intervalSeconds = 2;
    Run(10);
    EXPECT_EQ(shown, 2) << "the running wait keeps its ten seconds";
    Run(2);
    EXPECT_EQ(shown, 3);
}

TEST_F(AderTest, ALaterCopyRemovesItselfAndTheFirstKeepsItsPace) {
    Run(6);
    engine.LoadScene("later");
    Run(1);
    EXPECT_EQ(Ader::instance.Get(), first);
    EXPECT_EQ(engine.FindObjectsOfType<Ader>().size(), 1u);
    // 9.5 seconds in all, 3.5 of them since the copy's scene was loaded, so an interval of three
    // seconds would already have shown an advert.
    Run(2.5);
    EXPECT_EQ(shown, 0) << "the copy's shorter interval never ran";
    Run(1);
    EXPECT_EQ(shown, 1);
}

}  // namespace
