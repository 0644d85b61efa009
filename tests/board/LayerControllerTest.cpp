/*
 * Runs a LayerController on a row of three children and checks which parts show, where they stand
 * and which number ends up in the store. Open() builds the row, and the controller lays it out
 * from the stored state or, without one, from the default; SetState() then changes it. The last
 * test stands apart: it clicks a button and expects the button's parent to be hidden.
 */
#include "board/LayerController.h"

#include <gtest/gtest.h>

#include "board/HideRewardIcon.h"
#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;
using game::LayerController;

// One row of three empty parts; the stored state can be put in before it is created.
class Rows : public EngineFixture {
protected:
    void Open(int defaultState) {
        Load([this, defaultState](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
            engine::GameObject* row = s.CreateObject("Row");
            // The expected layouts never use 9, so a coordinate of 0 in a test must have been
            // written by the controller.
            for (const char* name : {"A", "B", "C"})
                row->CreateChild(name)->GetTransform().SetLocalPosition({9, 9, 9});
            layer = row->AddComponent<LayerController>();
            // Index 2 gives the key LayerState2 that Stored() reads; its fallback of -1 is none of
            // the expected states, so a missing value cannot pass for one.
            layer->layerIndex = 2;
            layer->defaultState = defaultState;
        });
    }
    float X(size_t part) { return layer->GetGameObject().GetChild(part)->GetTransform().LocalPosition().x; }
    bool Shown(size_t part) { return layer->GetGameObject().GetChild(part)->ActiveSelf(); }
    int Stored() { return Store().GetInt("LayerState2", -1); }

    LayerController* layer = nullptr;
};

TEST_F(Rows, WithNothingStoredTheDefaultStateIsShownAndStored) {
    Open(2);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FLOAT_EQ(X(0), -2.3f);
    EXPECT_FLOAT_EQ(X(1), 2.3f);
    EXPECT_EQ(layer->GetGameObject().GetChild(0)->GetTransform().LocalPosition().y, 0);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(Rows, StoredStateWinsOverTheDefault) {
    Store().SetInt("LayerState2", 3);
    Open(1);
    EXPECT_EQ(layer->GetActiveParts().size(), 3u);
}

TEST_F(Rows, StateThreeAfterOneMovesTheFirstPartAndShowsTheOthers) {
    Open(1);
    EXPECT_FLOAT_EQ(X(0), 0);
    layer->SetState(3);
    EXPECT_FLOAT_EQ(X(0), -3.3f);
    EXPECT_FLOAT_EQ(X(1), 0);
    EXPECT_FLOAT_EQ(X(2), 3.3f);
}

TEST_F(Rows, UnknownStatesChangeNoPartButAreStored) {
    Open(1);
    // The layout of state 1, a single part at x 0, must survive both passes although the stored
    // number moves on to 0 and then 5.
    for (int state : {0, 5}) {
        layer->SetState(state);
        EXPECT_EQ(Stored(), state);
        EXPECT_TRUE(Shown(0));
        EXPECT_FALSE(Shown(1));
        EXPECT_FLOAT_EQ(X(0), 0);
    }
}

TEST_F(EngineFixture, HideRewardIconHidesTheButtonsParent) {
    engine::GameObject* icon = nullptr;
    Load([&icon](engine::Scene& s) {
        icon = s.CreateObject("RewardIcon");
        engine::GameObject* button = icon->CreateChild("Close");
        button->AddComponent<engine::Button>();
        button->AddComponent<game::HideRewardIcon>();
    });
    Step();
    icon->GetChild(0)->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(icon->ActiveSelf());
}

}  // namespace
