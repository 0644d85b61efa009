/*
 * Checks the premium balance: its start value, its storage, the refusal of changes it cannot hold,
 * and how changes are announced. A change is stored first, then listeners are told, and the text
 * on screen catches up at a later fixed step. Tests compare the balance in memory with the stored
 * value, and look at the animator's trigger to see whether the gem effect was asked for.
 */
#include "shop/DonateManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineFixture.h"
#include "track/MoneyAnimation.h"

namespace {
using game::DonateManager;

constexpr const char* Prefix = "T.";
constexpr int StartPremium = 15;

class DonateScene : public enginetest::EngineFixture {
protected:
    // Separate from SetUp so that a test can put a balance in the store before the manager reads
    // it.
    void Open() {
        Load([this](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<game::SaveManager>()->keyPrefix = Prefix;
            engine::GameObject* textObject = s.CreateObject("PremiumText");
            text = textObject->AddComponent<engine::Text>();
            donate = s.CreateObject("DonateManager")->AddComponent<DonateManager>();
            donate->startPremium = StartPremium;
            donate->premiumText = text;
            engine::GameObject* effect = s.CreateObject("MoneyEffect");
            effect->AddComponent<game::MoneyAnimation>()->premiumIcon =
                engine::Sprite::Load("ui/icon_gem.svg");
            // Held so that tests can ask whether a grant set the trigger of the gem animation.
            effectAnimator = effect->AddComponent<engine::Animator>();
            effect->CreateChild("Icon")->AddComponent<engine::Image>();
        });
    }
    std::string Key() const { return std::string(Prefix) + game::keys::PlayerDonate; }

    DonateManager* donate = nullptr;
    engine::Text* text = nullptr;
    engine::Animator* effectAnimator = nullptr;
};

TEST_F(DonateScene, ANewGameStartsWithTheStartPremiumAndStoresNothingUntilItChanges) {
    Open();
    Step(3);
    EXPECT_EQ(donate->GetPremium(), StartPremium);
    EXPECT_FALSE(Store().HasKey(Key()));
    EXPECT_EQ(text->text, "15");
    EXPECT_TRUE(donate->SpendPremium(StartPremium));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store().GetInt(Key(), -1), 0);
    // Loading the scene again reads the stored 0. A spent balance must not be taken for a new game
    // and refilled to 15.
    engine.LoadSceneNow("test");
    EXPECT_EQ(donate->GetPremium(), 0);
}

// A balance past the int range would wrap round to a negative or huge one.
TEST_F(DonateScene, AChangePastTheIntRangeIsRefusedAndChangesNothing) {
    constexpr int Most = std::numeric_limits<int>::max();
    Store().SetInt(Key(), Most - 1);
    Open();
    engine::LogCapture log;
    // One more than an int can hold: (max - 1) + 2 = max + 1. The grant is refused whole, not cut
    // down to max, and no gems play.
    donate->AddPremium(2, true);
    EXPECT_EQ(donate->GetPremium(), Most - 1);
    EXPECT_FALSE(effectAnimator->IsTriggerSet("showDonate"));
    // Lands exactly on max, which is still allowed.
    donate->AddPremium(1, false);
    EXPECT_EQ(donate->GetPremium(), Most);
    // Spending a negative amount would add to the balance, here far past max. This and the grant
    // of 2 are the two refusals logged.
    EXPECT_FALSE(donate->SpendPremium(std::numeric_limits<int>::min()));
    EXPECT_EQ(donate->GetPremium(), Most);
    EXPECT_EQ(Store().GetInt(Key(), -1), Most);
    EXPECT_EQ(log.Count("refused"), 2u);
    EXPECT_TRUE(donate->SpendPremium(Most));
    EXPECT_EQ(donate->GetPremium(), 0);
}

TEST_F(DonateScene, TheEventSeesTheStoredBalanceAndTheTextFollowsAFixedStepLater) {
    Open();
    Step(3);
    int storedWhenRaised = -1;
    donate->GetPremiumChangedEvent().AddListener([&] { storedWhenRaised = Store().GetInt(Key(), -1); });
    donate->AddPremium(5, false);
    // The listener already finds 15 + 5 = 20 in the store, so it may read the balance from there.
    EXPECT_EQ(storedWhenRaised, 20);
    // The text is not written by the change itself, so it still shows the old value until frames
    // have run.
    EXPECT_EQ(text->text, "15");
    EXPECT_FALSE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowDonateTrigger));
    Step(3);
    EXPECT_EQ(text->text, "20");
}

TEST_F(DonateScene, ASpendTheBalanceDoesNotCoverIsRefusedAndChangesNothing) {
    Open();
    Step(3);
    int raised = 0;
    donate->GetPremiumChangedEvent().AddListener([&] { ++raised; });
    EXPECT_TRUE(donate->SpendPremium(10));
    // 15 - 10 leaves 5, which does not cover another 10. The balance, the store and the event
    // count must all stay as the first spend left them.
    EXPECT_FALSE(donate->SpendPremium(10));
    EXPECT_EQ(donate->GetPremium(), 5);
    EXPECT_EQ(Store().GetInt(Key(), -1), 5);
    EXPECT_EQ(raised, 1);
    // The whole balance may be spent, down to exactly 0; after that even 1 is refused.
    EXPECT_TRUE(donate->SpendPremium(5));
    EXPECT_FALSE(donate->SpendPremium(1));
    EXPECT_EQ(Store().GetInt(Key(), -1), 0);
}

TEST_F(DonateScene, AnAnimatedGrantPlaysTheGems) {
    Open();
    Step(3);
    donate->AddPremium(5, true);
    // The trigger is read straight after the grant, with no frame in between that could use it up.
    EXPECT_TRUE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowDonateTrigger));
    EXPECT_EQ(donate->GetPremium(), 20);
}

}  // namespace
