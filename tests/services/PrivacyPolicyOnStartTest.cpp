/*
 * Runs the start menu's prompts in a bare scene and checks what is shown, stored, opened and
 * counted after taps on the notice. SetUp registers a recipe for the scene and Start loads it; a
 * further Start builds the objects afresh while the store and the headless platform keep their
 * contents, which imitates a restart. Start also fetches the notice again, so tests reach it
 * through the field after a reload. The last test opens the full start scene instead, to check how
 * the prompts sit among the menu's objects.
 */
#include "services/PrivacyPolicyOnStart.h"

#include <gtest/gtest.h>

#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/headless/HeadlessAnalytics.h"
#include "scenes/GameData.h"
#include "scenes/GameScenes.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "services/SocialLink.h"
#include "tests/engine/EngineFixture.h"
#include "tests/scenes/GameFixture.h"

namespace {
using game::PrivacyPolicyOnStart;

constexpr const char* Prefix = "Brastelmoor.";

// The start menu's prompts in a scene of their own; reloading the scene is the next start.
class StartPrompts : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        data = game::GameData::Load(game::DataFolder());
        engine.RegisterScene("start", [this](engine::Scene& s) {
            auto* save = s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
            // Stored() puts the same prefix before its key; with a different one here it would
            // read -1 even after an acceptance.
            save->keyPrefix = Prefix;
            s.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries = data->texts;
            game::screens::StartPrompts(s, game::ui::CanvasRoot(s, "Canvas"), *data);
        });
        Start();
    }
    void Start() {
        engine.LoadSceneNow("start");
        Step();
        notice = engine.FindObjectOfType<PrivacyPolicyOnStart>(true);
    }
    // Both checks are needed: the notice counts as hidden when its own object is off in the
    // hierarchy or when just its panel is.
    bool Shown() { return notice->GetGameObject().ActiveInHierarchy() && notice->noticePanel->ActiveSelf(); }
    void Tap(engine::Ref<engine::Button>& button) {
        button->onClick.Invoke();
        Step();
    }
    // -1 is the fallback for a missing key, so it means that no answer was written.
    int Stored() { return Store().GetInt(std::string(Prefix) + game::keys::PrivacyPolicyOnStart, -1); }
    engine::HeadlessSystem& System() {
        return static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system);
    }

    std::shared_ptr<const game::GameData> data;
    PrivacyPolicyOnStart* notice = nullptr;
};

TEST_F(StartPrompts, NoticeShowsUntilAcceptedThenNeverAgain) {
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(Shown());
    Tap(notice->policyButton);
    Tap(notice->policyButton);
    // Two taps must give two entries, so the button still works after its first use.
    EXPECT_EQ(System().openedUrls, (std::vector<std::string>{data->links.policyUrl, data->links.policyUrl}));
    EXPECT_TRUE(Shown()) << "reading the policy leaves the notice up";
    Start();
    EXPECT_TRUE(Shown()) << "an unanswered notice is back at the next start";

    Tap(notice->acceptButton);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Stored(), PrivacyPolicyOnStart::Accepted);
    // The second round shows that an acceptance outlasts more than the first restart.
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(StartPrompts, DecliningQuitsAndStoresNothing) {
    Tap(notice->declineButton);
    EXPECT_TRUE(System().quitRequested);
    EXPECT_EQ(Stored(), -1);
    // Quitting just sets a flag on the headless system, which outlives the scene, so it is cleared
    // before the next start is played.
    System().quitRequested = false;
    Start();
    EXPECT_TRUE(Shown());
}

TEST_F(StartPrompts, WithSavingSwitchedOffAnAcceptanceIsForgotten) {
    // The first store front of a run stays, so the switch is set on it.
    game::SaveManager::Instance()->savingDisabled = true;
    Start();
    Tap(notice->acceptButton);
    // The notice closes for the current start even though nothing is written.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Stored(), -1);
    Start();
    EXPECT_TRUE(Shown());
}

TEST_F(StartPrompts, StatisticsStartOncePerStartWhateverTheNoticeSays) {
    auto& analytics = static_cast<engine::HeadlessAnalytics&>(*engine.GetPlatform().analytics);
    // SetUp has already started the scene once, hence 1 before the test does anything.
    EXPECT_EQ(analytics.startCalls, 1);
    Step(10);
    EXPECT_EQ(analytics.startCalls, 1) << "started when the scene starts, not every frame";
    Tap(notice->declineButton);
    Start();
    EXPECT_EQ(analytics.startCalls, 2) << "declined or not, the service starts";
}

TEST_F(StartPrompts, SocialButtonsOpenTheDesignersPages) {
    auto* social = engine.FindObjectOfType<game::SocialLink>();
    ASSERT_NE(social, nullptr);
    social->firstButton->onClick.Invoke();
    social->secondButton->onClick.Invoke();
    // The order matters: swapped buttons would open both pages and still fail here.
    EXPECT_EQ(System().openedUrls,
              (std::vector<std::string>{data->links.socialLinkA, data->links.socialLinkB}));
}

using RealStartScene = scenetest::GameFixture;

// The prompts ask without blocking the menu, and the menu's info window covers them.
TEST_F(RealStartScene, PromptsLeaveTheMenuUsableAndSitUnderItsInfoWindow) {
    Open(game::StartSceneName);
    ASSERT_NE(Find("NoticePanel"), nullptr);
    ASSERT_NE(Find("RatePrompt"), nullptr);
    engine::GameObject* canvas = Find("Canvas");
    // A lower sibling index is drawn earlier, so the info window comes out on top.
    EXPECT_LT(canvas->Find("Prompts")->SiblingIndex(), canvas->Find("InfoPanel")->SiblingIndex());
    Tap("Play");
    Step();
    EXPECT_EQ(engine.ActiveSceneName(), game::GameSceneName);
}

}  // namespace
