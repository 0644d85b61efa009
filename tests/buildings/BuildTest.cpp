/*
 * Tests the building card through the wheel: its look at each level, its price, the state of its
 * button, and what is paid, announced and stored on an improvement. Open loads a scene built
 * afresh with the given money, and the tests then click or change the money and read the card's
 * objects. The engine's store outlives a reload, so opening again plays a restart. The last tests
 * cover the instance accessors and the offline cap of the storage building, which needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/BuildGarage.h"
#include "buildings/BuildRoulette.h"
#include "buildings/BuildStorage.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "scenes/GameData.h"
#include "scenes/GameScenes.h"
#include "tests/TestNames.h"
#include "track/CoinManager.h"

namespace {
using game::Number;

// One wheel building with a full card, as the buildings screen wires it: three steps, four looks,
// four level lines and a lock. Stored values can be put in before the scene loads.
class WheelCard : public ::testing::Test {
protected:
    // Number takes a value and a power of ten, so these are 500, 20K and 900K. Entry i is the
    // price of going from level i to i + 1.
    const std::vector<Number> costs = {Number(500, 0), Number(200, 2), Number(900, 3)};

    WheelCard() : engine(engine::MakeHeadlessPlatform()) {
        engine.RegisterScene("card", [this](engine::Scene& scene) { BuildScene(scene); });
    }

    void Open(const Number& money) {
        // Set before the load, because BuildScene hands it to the coin manager.
        startMoney = money;
        engine.LoadSceneNow("card");
        engine.Frame(Frame);
    }
    // Adds the same prefix that BuildScene gives the save manager; with a different one the lookup
    // would miss and return -1.
    int Stored(const char* key) { return engine.Store().GetInt(std::string(game::StoreKeyPrefix) + key, -1); }
    game::CoinManager& Coins() { return *game::CoinManager::Instance(); }
    void SetMoney(const Number& value) {
        Coins().money = value;
        // Writing the field tells nobody, so the event is raised by hand to make the card look at
        // the money again.
        Coins().GetMoneyChangedEvent().Invoke();
    }
    void Click() {
        engine::PointerEventData e;
        // Goes through the button's pointer handling rather than onClick, so a button that isn't
        // interactable refuses the click as it would in play.
        wheel->improveButton->OnPointerClick(e);
    }
    // The four parts that fade together, in a fixed order: button image, label, icon and price.
    std::vector<float> Alphas() {
        engine::GameObject& button = wheel->improveButton->GetGameObject();
        return {button.GetComponent<engine::Image>()->color.a,
                button.Find("Text")->GetComponent<engine::Text>()->color.a,
                button.Find("Icon")->GetComponent<engine::Image>()->color.a, wheel->priceText->color.a};
    }
    // One flag per level from 0 up. The tests expect a single true, at the current level.
    std::vector<bool> ActiveLevelObjects() {
        std::vector<bool> out;
        for (const auto& o : wheel->levelObjects) out.push_back(o->ActiveSelf());
        return out;
    }

    static constexpr double Frame = 1.0 / 60;
    engine::Engine engine;
    game::BuildRoulette* wheel = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    Number startMoney;

private:
    engine::Text* AddText(engine::GameObject* parent, const std::string& name) {
        return parent->CreateChild(name)->AddComponent<engine::Text>();
    }

    void BuildScene(engine::Scene& scene) {
        auto* save = scene.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
        save->keyPrefix = game::StoreKeyPrefix;
        scene.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries =
            game::LocalizationBase::LoadTable(game::DataFolder());
        auto* coins = scene.CreateObject("CoinManager")->AddComponent<game::CoinManager>();
        coins->startMoney = startMoney;
        engine::GameObject* picture = scene.CreateObject("Wheel");
        picture->AddComponent<engine::Image>();
        wheel = picture->AddComponent<game::BuildRoulette>();
        wheel->levelText = AddText(picture, "Level");
        engine::GameObject* button = picture->CreateChild("Improve");
        button->AddComponent<engine::Image>();
        wheel->improveButton = button->AddComponent<engine::Button>();
        wheel->improveButtonLabel = AddText(button, "Text");
        button->CreateChild("Icon")->AddComponent<engine::Image>();
        wheel->priceText = AddText(button, "Price");
        wheel->levelCosts = costs;
        // Runs again on every Open; without the clear, sprites[0] would still be a look from the
        // earlier scene and the comparisons would fail.
        sprites.clear();
        // Up to and including maxLevel, because the unbuilt level 0 has a look and a line of its
        // own: four for three steps.
        for (int i = 0; i <= wheel->maxLevel; ++i) {
            sprites.push_back(
                std::make_shared<engine::Sprite>("look" + std::to_string(i), engine::Sprite::Settings{}));
            wheel->levelSprites.push_back(sprites.back());
            wheel->levelObjects.push_back(picture->CreateChild("Gives" + std::to_string(i)));
        }
        wheel->lockOverlay = picture->CreateChild("Lock");
    }
};

TEST_F(WheelCard, AFreshGameShowsAnUnbuiltLockedCardPricedForTheFirstStep) {
    Open(Number(100, 0));
    EXPECT_EQ(wheel->GetLevel(), 0);
    EXPECT_EQ(wheel->levelText->text, "");
    EXPECT_EQ(wheel->improveButtonLabel->text, game::LocalizationBase::GetText(game::texts::Build));
    EXPECT_EQ(wheel->priceText->text, "500");
    EXPECT_TRUE(wheel->lockOverlay->ActiveSelf());
    EXPECT_EQ(ActiveLevelObjects(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(wheel->buildingImage->sprite, sprites[0]);
    EXPECT_FALSE(wheel->improveButton->IsInteractable());
    EXPECT_EQ(Alphas(), std::vector<float>(4, game::Build::UnusableAlpha));
}

TEST_F(WheelCard, TheButtonFollowsTheMoneyAndTouchesColoursOnlyWhenItFlips) {
    Open(Number(100, 0));
    // Exactly the price of the first step, which has to count as enough.
    SetMoney(Number(500, 0));
    EXPECT_TRUE(wheel->improveButton->IsInteractable());
    EXPECT_EQ(Alphas(), std::vector<float>(4, game::Build::UsableAlpha));

    // A mark on the price text shows whether a change without a flip writes colours.
    wheel->priceText->color.a = 0.7f;
    SetMoney(Number(800, 0));
    EXPECT_FLOAT_EQ(wheel->priceText->color.a, 0.7f);

    // Just under 500, so the button flips back and the colours are written again.
    SetMoney(Number(499.9, 0));
    EXPECT_FALSE(wheel->improveButton->IsInteractable());
    EXPECT_EQ(Alphas(), std::vector<float>(4, game::Build::UnusableAlpha));
}

TEST_F(WheelCard, BuildingPaysRaisesTheLevelAndAnnouncesItBeforeStoringIt) {
    Open(Number(600, 0));
    int heardLevel = -1, heardStored = -1;
    // Runs inside the click. It records the level and the stored value at that moment, so a
    // listener can rely on the new level but not on the store, which still reads -1.
    wheel->GetOnLevelUp().AddListener([&] {
        heardLevel = game::BuildRoulette::Instance()->GetLevel();
        heardStored = Stored(game::keys::BuildRouletteLevel);
    });
    Click();
    // 600 - 500 = 100.
    EXPECT_EQ(Coins().GetMoney(), Number(100, 0));
    EXPECT_EQ(wheel->GetLevel(), 1);
    EXPECT_EQ(heardLevel, 1);
    EXPECT_EQ(heardStored, -1);
    EXPECT_EQ(Stored(game::keys::BuildRouletteLevel), 1);
    EXPECT_EQ(wheel->levelText->text, "Level 1");
    EXPECT_EQ(wheel->improveButtonLabel->text, game::LocalizationBase::GetText(game::texts::Improve));
    EXPECT_EQ(wheel->priceText->text, costs[1].ToString());
    EXPECT_FALSE(wheel->lockOverlay->ActiveSelf());
    EXPECT_EQ(ActiveLevelObjects(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(wheel->buildingImage->sprite, sprites[1]);
    // 100 left does not cover the next 20K.
    EXPECT_FALSE(wheel->improveButton->IsInteractable());
}

TEST_F(WheelCard, AnUnaffordableButtonTakesNoClick) {
    Open(Number(499, 0));
    Click();
    EXPECT_EQ(wheel->GetLevel(), 0);
    EXPECT_EQ(Coins().GetMoney(), Number(499, 0));
    EXPECT_EQ(Stored(game::keys::BuildRouletteLevel), -1);
}

TEST_F(WheelCard, TheTopLevelHidesTheButtonAndAFurtherStepDoesNothing) {
    // A billion covers all three steps, 920,500 in total, so the level limit and not the money is
    // what stops the building.
    Open(Number(1, 9));
    for (int i = 0; i < game::Build::DefaultMaxLevel; ++i) Click();
    EXPECT_EQ(wheel->levelText->text, "Level 3");
    EXPECT_FALSE(wheel->improveButton->GetGameObject().ActiveSelf());
    // There is no fourth price, so the card keeps the last one instead of reading past the list.
    EXPECT_EQ(wheel->priceText->text, costs[2].ToString());
    EXPECT_EQ(wheel->improveButtonLabel->text, game::LocalizationBase::GetText(game::texts::Improve));
    EXPECT_EQ(ActiveLevelObjects(), (std::vector<bool>{false, false, false, true}));

    const Number left = Coins().GetMoney();
    int raised = 0;
    wheel->GetOnLevelUp().AddListener([&] { ++raised; });
    // Called directly, since the hidden button can't be used to reach this case. It must neither
    // pay, nor raise the level, nor announce anything.
    wheel->Improve();
    EXPECT_EQ(wheel->GetLevel(), 3);
    EXPECT_EQ(Coins().GetMoney(), left);
    EXPECT_EQ(raised, 0);
    // The money event refreshes the button, and that must not bring it back at the top level.
    SetMoney(Number(1, 12));
    EXPECT_FALSE(wheel->improveButton->GetGameObject().ActiveSelf());
}

TEST_F(WheelCard, TheStoredLevelComesBackAfterARestart) {
    Open(Number(1, 9));
    Click();
    Click();
    // Opened with no money, so level 2 can only have come from the store.
    Open(Number(0, 0));
    EXPECT_EQ(wheel->GetLevel(), 2);
    EXPECT_EQ(wheel->levelText->text, "Level 2");
    EXPECT_FALSE(wheel->lockOverlay->ActiveSelf());
    EXPECT_EQ(ActiveLevelObjects(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(wheel->priceText->text, costs[2].ToString());
}

TEST_F(WheelCard, AccessorsFindTheScenesBuildingAndNeverMakeOne) {
    Open(Number(0, 0));
    EXPECT_EQ(game::BuildRoulette::Instance(), wheel);
    // Asking for a building the scene lacks gives null, so callers have to be ready for that.
    EXPECT_EQ(game::BuildGarage::Instance(), nullptr);
    EXPECT_EQ(game::BuildStorage::Instance(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<game::BuildGarage>(), nullptr);
    // The cached one is gone with its scene: the next scene's building is found.
    Open(Number(0, 0));
    // wheel now points to the new scene's building, so an accessor that kept its old pointer would
    // fail here.
    EXPECT_EQ(game::BuildRoulette::Instance(), wheel);
}

struct CapCase {
    int level;
    int seconds;
};
class StorageCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(StorageCap, HoursOfTheLevelInSeconds) {
    game::BuildStorage storage;
    // Hours indexed by level, turned into seconds: level 1 gives 2 * 3600 = 7200 and level 3 gives
    // 8 * 3600 = 28800. Level 4 lies past the end of the list and gives 0 instead of reading
    // outside it.
    storage.offlineHoursByLevel = {0, 2, 4, 8};
    storage.level = GetParam().level;
    EXPECT_EQ(storage.GetOfflineCapSeconds(), GetParam().seconds);
}
INSTANTIATE_TEST_SUITE_P(Levels, StorageCap,
                         ::testing::Values(CapCase{0, 0}, CapCase{1, 7200}, CapCase{3, 28800}, CapCase{4, 0}),
                         [](const auto& info) { return "Level_" + testnames::Number(info.param.level); });

}  // namespace
