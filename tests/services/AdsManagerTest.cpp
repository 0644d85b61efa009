/*
 * Drives the rewarded-video front through its static calls and the buttons of three panels, and
 * checks what happens in which order. SetUp builds a small scene on the scripted desktop advert
 * service, with the panel flags left off, so a test switches on just the panels it is about. A
 * test then asks or shows, ends the video by hand through the service, and reads two records: the
 * journal, written by callbacks and the reward event, and the panels' animators. Triggers take
 * effect in a later frame, so animator states are read through Taken, which steps first.
 */
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/ui/Button.h"
#include "services/AdmobBackground.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::Animator;
using game::AdsManager;

// Neutral state that none of the triggers leads to. Taken parks a panel here, so the next trigger
// shows up as a change of state.
constexpr const char* IdleState = "Idle";

// The front with its client on a service whose rewarded video is always ready again, and three
// hidden panels.
class AdsManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        Service().settings = engine::DesktopAdverts::Scripted(true, 0);
        Load([this](engine::Scene& s) {
            s.CreateObject("AdmobBackground")->AddComponent<game::AdmobBackground>()->adUnitIdRewarded =
                "video";
            ads = s.CreateObject("AdsManager")->AddComponent<AdsManager>();
            ads->panelQuestion =
                Panel(s, "Question", {AdsManager::TextProductName, AdsManager::TextChargeName},
                      {AdsManager::OkName, AdsManager::NoName});
            ads->panelWatch = Panel(s, "Watch", {}, {AdsManager::CloseName});
            ads->panelReward = Panel(s, "Reward", {}, {});
        });
        // Registered for the whole test, so a reward leaves "event" in the journal, and its place
        // there gives the order against the callback.
        ads->GetOnRewardEarned().AddListener([this] { journal.push_back("event"); });
        Step(2);
        // The client needs frames to start and load its first video. A fatal failure in SetUp
        // skips the test body, so no test runs without a loaded video.
        ASSERT_TRUE(AdsManager::IsRewardedReady());
    }

    // Builds a panel with the named children and an animator whose states carry the same names as
    // their triggers, which lets Taken's result be compared with a trigger directly. The clips get
    // nothing but a name, so hiding does not switch the panel off here as a real hide animation
    // might; tests look for the Hide state instead.
    static Animator* Panel(engine::Scene& s, const std::string& name, const std::vector<const char*>& texts,
                           const std::vector<const char*>& buttons) {
        engine::GameObject* panel = s.CreateObject(name);
        for (const char* text : texts) panel->CreateChild(text);
        for (const char* button : buttons) panel->CreateChild(button)->AddComponent<engine::Button>();
        auto* animator = panel->AddComponent<Animator>();
        animator->AddState(IdleState, std::make_shared<engine::AnimationClip>("idle"))
            .AddState(AdsManager::ShowTrigger, std::make_shared<engine::AnimationClip>("show"))
            .AddState(AdsManager::HideTrigger, std::make_shared<engine::AnimationClip>("hide"))
            .AddTransition("", AdsManager::ShowTrigger, AdsManager::ShowTrigger)
            .AddTransition("", AdsManager::HideTrigger, AdsManager::HideTrigger);
        // Starting switched off means that a panel found active was opened by the front.
        panel->SetActive(false);
        return animator;
    }

    // The cast is unchecked, so it holds only while the fixture's platform supplies a
    // DesktopAdverts.
    engine::DesktopAdverts& Service() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
    // Plays the running video to its end; the reward arrives in the next frame.
    void WatchToTheEnd() {
        Service().FinishShowing();
        Step();
    }
    // Long enough for the client to load the shown video again.
    void Reload() { Step(66); }
    // The state a panel went to in the next frame ("" when it took no trigger); it then waits idle.
    std::string Taken(Animator* panel) {
        // A trigger set since the last frame is consumed by this step, so each call also moves a
        // running video on by one frame.
        Step();
        const std::string state = panel->CurrentState();
        // Going back to idle keeps a second Taken from reporting the same trigger twice. A panel
        // that is switched off is left alone.
        if (panel->IsActiveAndEnabled()) panel->Play(IdleState);
        return state == IdleState ? "" : state;
    }
    // Reads the object's own switch, not that of its parents, so a child's answer does not depend
    // on whether its panel is up.
    static bool Active(Animator* panel, const char* child = nullptr) {
        engine::GameObject* o = child ? panel->GetGameObject().Find(child) : &panel->GetGameObject();
        return o->ActiveSelf();
    }
    // Invokes the handlers directly, without a tap position or a frame, so the panel need not have
    // finished showing.
    static void Click(Animator* panel, const char* button) {
        panel->GetGameObject().Find(button)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The line is captured by value because the callback runs frames later, when the argument is
    // gone.
    AdsManager::Action Note(const std::string& line) {
        return [this, line] { journal.push_back(line); };
    }

    AdsManager* ads = nullptr;
    std::vector<std::string> journal;
};

TEST_F(AdsManagerTest, TheRewardGoesToTheLatestCallbackOnlyAndBeforeTheEvent) {
    // Both calls come before a frame passes, so there is one video and one reward; the second
    // callback replaces the first instead of joining it.
    AdsManager::ShowRewarded(Note("first"));
    AdsManager::ShowRewarded(Note("second"));
    WatchToTheEnd();
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "event"}));
}

TEST_F(AdsManagerTest, ARewardWithoutCallbackStillRaisesTheEvent) {
    AdsManager::ShowRewarded(nullptr);
    WatchToTheEnd();
    EXPECT_EQ(journal, std::vector<std::string>{"event"});
}

TEST_F(AdsManagerTest, AVideoLeftEarlyGrantsNothing) {
    ads->isShowPanelWatch = true;
    AdsManager::ShowRewarded(Note("reward"));
    // Ends the video without its reward. The two frames after it give a wrongly granted reward
    // time to reach the journal.
    Service().AbortShowing();
    Step(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Active(ads->panelWatch.Get())) << "the watch panel waits for its Close";
    EXPECT_EQ(Taken(ads->panelWatch.Get()), AdsManager::ShowTrigger);
}

TEST_F(AdsManagerTest, WithThePanelsOffARewardTouchesNoPanel) {
    AdsManager::ShowRewarded(Note("reward"));
    WatchToTheEnd();
    EXPECT_EQ(journal, (std::vector<std::string>{"reward", "event"}));
    for (Animator* panel : {ads->panelQuestion.Get(), ads->panelWatch.Get(), ads->panelReward.Get()})
        EXPECT_FALSE(Active(panel)) << panel->Name();
}

TEST_F(AdsManagerTest, EachRewardShowsTheRewardPanelFromTheSquashedScale) {
    ads->isShowPanelReward = true;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Undoes the scale left by the previous round; otherwise round two would pass even if the
        // front set the scale only once.
        ads->panelReward->GetTransform().SetLocalScale(1);
        AdsManager::ShowRewarded(nullptr);
        WatchToTheEnd();
        const engine::Vec3 scale = ads->panelReward->GetTransform().LocalScale();
        EXPECT_EQ(scale.x, AdsManager::ShowScale.x);
        EXPECT_EQ(scale.y, AdsManager::ShowScale.y);
        EXPECT_EQ(scale.z, AdsManager::ShowScale.z);
        EXPECT_TRUE(Active(ads->panelReward.Get()));
        EXPECT_EQ(Taken(ads->panelReward.Get()), AdsManager::ShowTrigger);
        // The round used up its video, and the next ShowRewarded needs a loaded one.
        Reload();
    }
}

// The video runs on while the panel is switched off, so the reward finds it down.
TEST_F(AdsManagerTest, TheWatchPanelHidesOnTheRewardOnlyWhileItIsUp) {
    ads->isShowPanelWatch = true;
    // Taken steps a frame between the start and the reward, so the video has to outlast it.
    Service().settings.showSeconds = 5;
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "switched off");
        AdsManager::ShowRewarded(Note("reward"));
        EXPECT_EQ(Taken(ads->panelWatch.Get()), AdsManager::ShowTrigger);
        ASSERT_TRUE(journal.empty()) << "the video is still running";
        // The panel was parked in idle by Taken, so with no Hide trigger it is still idle after
        // the reward and Taken gives "".
        if (!up) ads->panelWatch->GetGameObject().SetActive(false);
        // Starts after the panel was shown, so only messages caused by the reward are counted.
        engine::LogCapture log;
        WatchToTheEnd();
        EXPECT_EQ(journal, (std::vector<std::string>{"reward", "event"}));
        EXPECT_EQ(Taken(ads->panelWatch.Get()), up ? AdsManager::HideTrigger : "");
        EXPECT_TRUE(log.Lines().empty()) << "no trigger is set on a panel that is not up";
        journal.clear();
        Reload();
    }
}

TEST_F(AdsManagerTest, TheRewardPanelIsUpBeforeTheScreensCallbackRuns) {
    ads->isShowPanelReward = true;
    Animator* panel = ads->panelReward.Get();
    AdsManager::ShowRewarded([this, panel] {
        // Runs inside the reward, before the animator's next update, so the Show trigger is still
        // pending and can be seen here. A trigger set after the callback would journal the other
        // text.
        journal.push_back(panel->IsActiveAndEnabled() && panel->IsTriggerSet(AdsManager::ShowTrigger)
                              ? "reward after the panel"
                              : "reward before the panel");
    });
    WatchToTheEnd();
    EXPECT_EQ(journal, (std::vector<std::string>{"reward after the panel", "event"}));
}

TEST_F(AdsManagerTest, TheQuestionShowsTheTextOfItsFlag) {
    ads->isShowPanelQuestion = true;
    for (bool charge : {false, true}) {
        SCOPED_TRACE(charge ? "charge" : "product");
        // Flipping the flag on the same panel shows that both texts are set on each ask: the one
        // shown in round one has to be off in round two.
        AdsManager::AskRewarded(nullptr, nullptr, nullptr, charge);
        EXPECT_EQ(Active(ads->panelQuestion.Get(), AdsManager::TextProductName), !charge);
        EXPECT_EQ(Active(ads->panelQuestion.Get(), AdsManager::TextChargeName), charge);
        EXPECT_TRUE(ads->questionShown);
        EXPECT_EQ(Taken(ads->panelQuestion.Get()), AdsManager::ShowTrigger);
    }
}

TEST_F(AdsManagerTest, NoDeclinesHidesTheQuestionAndForgetsTheCloseAction) {
    ads->isShowPanelQuestion = true;
    AdsManager::AskRewarded(Note("reward"), Note("decline"), Note("close"), false);
    // The result is dropped on purpose: the call uses up the pending Show, so the next Taken can
    // report Hide alone.
    Taken(ads->panelQuestion.Get());
    Click(ads->panelQuestion.Get(), AdsManager::NoName);
    EXPECT_EQ(journal, std::vector<std::string>{"decline"});
    EXPECT_EQ(Taken(ads->panelQuestion.Get()), AdsManager::HideTrigger);
    // Forgotten without being run: the journal holds "decline" and no "close".
    EXPECT_FALSE(ads->closeAction);
    EXPECT_FALSE(ads->questionShown);
    EXPECT_FALSE(Service().IsShowing());
}

TEST_F(AdsManagerTest, OkHidesTheQuestionAndPlaysTheVideoForItsReward) {
    ads->isShowPanelQuestion = true;
    AdsManager::AskRewarded(Note("reward"), Note("decline"), nullptr, true);
    Taken(ads->panelQuestion.Get());
    Click(ads->panelQuestion.Get(), AdsManager::OkName);
    EXPECT_EQ(Taken(ads->panelQuestion.Get()), AdsManager::HideTrigger);
    EXPECT_FALSE(ads->questionShown);
    // Still playing one frame after the click, which is why the journal gets its reward only from
    // the WatchToTheEnd below.
    EXPECT_TRUE(Service().IsShowing());
    WatchToTheEnd();
    EXPECT_EQ(journal, (std::vector<std::string>{"reward", "event"}));
}

// The close action outlives the question: it is stored on asking, run by the watch panel's Close
// during the video, and dropped by the reward. The second half plays another video without a
// question to show that nothing is left to run.
TEST_F(AdsManagerTest, CloseRunsTheQuestionsCloseActionBeforeHidingUntilARewardClearsIt) {
    ads->isShowPanelQuestion = true;
    ads->isShowPanelWatch = true;
    // The video runs while the player presses Close.
    Service().settings.showSeconds = 5;
    Animator* watch = ads->panelWatch.Get();
    AdsManager::AskRewarded(
        nullptr, nullptr,
        [this, watch] {
            // The pending trigger tells the order: if Hide were set before the action ran, the
            // journal would read "close after hide".
            journal.push_back(watch->IsTriggerSet(AdsManager::HideTrigger) ? "close after hide" : "close");
        },
        false);
    Click(ads->panelQuestion.Get(), AdsManager::OkName);
    Taken(watch);
    Click(watch, AdsManager::CloseName);
    EXPECT_EQ(journal, std::vector<std::string>{"close"});
    EXPECT_EQ(Taken(watch), AdsManager::HideTrigger);

    WatchToTheEnd();
    // The reward has just added "event"; emptying the journal here lets the last check expect
    // nothing at all.
    journal.clear();
    Reload();
    AdsManager::ShowRewarded(nullptr);
    Taken(watch);
    Click(watch, AdsManager::CloseName);
    EXPECT_TRUE(journal.empty()) << "the reward cleared the close action";
    EXPECT_EQ(Taken(watch), AdsManager::HideTrigger);
}

TEST_F(AdsManagerTest, AskingWithTheQuestionOffOnlyLogs) {
    // With the flag off the request is dropped whole: one message is logged, none of the three
    // actions runs, and the close action is not kept for a later watch panel.
    engine::LogCapture log;
    AdsManager::AskRewarded(Note("reward"), Note("decline"), Note("close"), false);
    EXPECT_EQ(log.Count(AdsManager::QuestionOffMessage), 1u);
    EXPECT_FALSE(Active(ads->panelQuestion.Get()));
    EXPECT_FALSE(ads->closeAction);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
