/*
 * Drives the rating prompt through its stars and confirm button, then checks the animator state,
 * the stored answer and the opened addresses. A star tap sets the choice and relights the row;
 * confirm acts on that choice, and from four stars up it stores the answer and opens the store
 * page. The store outlives a reload, so another Start shows whether the prompt comes back.
 */
#include "services/Rate.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/ui/Image.h"
#include "scenes/GameData.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "tests/engine/EngineFixture.h"

namespace {
using game::Rate;

constexpr const char* Prefix = "Brastelmoor.";

// The start menu's rating prompt in a scene of its own; reloading the scene is the next start.
class RatePrompt : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        data = game::GameData::Load(game::DataFolder());
        engine.RegisterScene("prompt", [this](engine::Scene& s) {
            auto* save = s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
            save->keyPrefix = Prefix;
            s.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries = data->texts;
            game::screens::RatingPrompt(s, game::ui::CanvasRoot(s, "Canvas"), *data);
        });
        Start();
    }
    void Start() {
        engine.LoadSceneNow("prompt");
        Step();
        // The argument lets the search find an inactive prompt too: after a good rating the next
        // start leaves the object off, and the tests still read it.
        prompt = engine.FindObjectOfType<Rate>(true);
    }
    void Tap(engine::Button* button) {
        // Invoke runs the listeners directly, so the check here is what makes a tap on a disabled
        // button do nothing.
        if (button->IsInteractable()) button->onClick.Invoke();
        Step();
    }
    // The index counts from zero: TapStar(1) picks the second star and gives selectedStars 2.
    void TapStar(int index) { Tap(prompt->stars[index].Get()); }
    void Confirm() { Tap(prompt->confirmButton.Get()); }
    int Stored() { return Store().GetInt(std::string(Prefix) + game::keys::IsView, -1); }
    // Returns the live list by reference, so clearing the result empties the system's own record.
    std::vector<std::string>& Opened() {
        return static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system).openedUrls;
    }
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (auto& star : prompt->stars)
            lit.push_back(star->GetComponent<engine::Image>()->color == engine::Color::White());
        return lit;
    }

    std::shared_ptr<const game::GameData> data;
    Rate* prompt = nullptr;
};

TEST_F(RatePrompt, ShowsWithFiveStarsAndConfirmWaitsForAStar) {
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->stars.size(), 5u);
    EXPECT_EQ(prompt->animator->CurrentState(), "Show");
    EXPECT_FALSE(prompt->confirmButton->IsInteractable());
    Confirm();
    EXPECT_EQ(prompt->animator->CurrentState(), "Show") << "confirm does nothing before a star is chosen";
    TapStar(0);
    EXPECT_TRUE(prompt->confirmButton->IsInteractable());
}

TEST_F(RatePrompt, AChangedChoiceLightsOnlyTheNewStars) {
    TapStar(4);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, true}));
    // Going down from five stars to two must darken the third to fifth, not just light the first
    // two.
    TapStar(1);
    EXPECT_EQ(prompt->selectedStars, 2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    Confirm();
    EXPECT_EQ(Stored(), -1);
    EXPECT_TRUE(Opened().empty());
}

// What each rating does now, and whether the prompt is back at the next start.
TEST_F(RatePrompt, OnlyFourOrFiveStarsOpenTheStoreAndEndThePrompt) {
    struct Case {
        int star;
        bool rated;
    };
    // The stars are indices, so the cases are one, three, four and five stars; the limit lies
    // between index 2 and index 3.
    for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        // The key must go before Start reads it, or the answer stored for four stars would keep
        // the prompt away in the five-star case.
        Store().DeleteKey(std::string(Prefix) + game::keys::IsView);
        Opened().clear();
        Start();
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(prompt->GetGameObject().ActiveSelf());
        TapStar(c.star);
        Confirm();
        Confirm();
        EXPECT_EQ(prompt->animator->CurrentState(), "Hide") << c.star;
        EXPECT_EQ(Stored(), c.rated ? Rate::Rated : -1) << c.star;
        EXPECT_EQ(Opened(),
                  c.rated ? std::vector<std::string>{data->links.storeUrl} : std::vector<std::string>{})
            << c.star << ": a second tap while it leaves opens nothing more";
        // The object is switched off when the hiding animation has played, so it gets some frames
        // to end.
        Step(20);
        EXPECT_FALSE(prompt->GetGameObject().ActiveSelf()) << c.star;

        Start();
        EXPECT_EQ(prompt->GetGameObject().ActiveSelf(), !c.rated) << c.star;
        // The count is the same as before the reload: a start opens nothing by itself.
        EXPECT_EQ(Opened().size(), c.rated ? 1u : 0u) << c.star;
    }
}

TEST_F(RatePrompt, AGoodRatingIsKeptEvenWithSavingSwitchedOff) {
    // The first store front of a run stays, so the switch is set on it.
    game::SaveManager::Instance()->savingDisabled = true;
    Start();
    TapStar(4);
    Confirm();
    // Unlike the acceptance of the privacy notice, this answer is written although the switch is
    // set.
    EXPECT_EQ(Stored(), Rate::Rated);
    Start();
    EXPECT_FALSE(prompt->GetGameObject().ActiveSelf());
}

}  // namespace
