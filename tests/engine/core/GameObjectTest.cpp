/*
 * Checks how objects are found, ordered and moved within the object tree. SetUp loads a new window
 * with a few children before each test, and the tests use both the searches that start at an
 * object and the engine's search through the scene.
 */
#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;

// Two component types without behaviour, so that a search by type has something to find and
// something to pass over.
class Marker : public engine::Component {};
class Other : public engine::Component {};

// A window with the children the game looks up by name, path and index.
class GameObjectLookups : public EngineFixture {
protected:
    void SetUp() override {
        Load([&](engine::Scene& s) {
            window = s.CreateObject("Window");
            engine::GameObject* button = window->CreateChild("ButtonBuy");
            button->CreateChild("CostText");
            // Inactive on purpose: a search from the window still finds it, while the search
            // through the scene skips it until it is switched on.
            window->CreateChild("Text")->SetActive(false);
            window->CreateChild("Close")->AddComponent<Marker>();
        });
    }
    engine::GameObject* window = nullptr;
};

TEST_F(GameObjectLookups, FindsChildrenByNameAndPath) {
    struct Case {
        const char* path;
        const char* expected;  // null: not found
    };
    // Each part of a path is matched against direct children, so CostText alone is not found
    // though it exists one level further down.
    const Case cases[] = {
        {"ButtonBuy", "ButtonBuy"}, {"ButtonBuy/CostText", "CostText"}, {"Text", "Text"},
        {"CostText", nullptr},      {"ButtonBuy/Missing", nullptr},     {"", nullptr},
    };
    for (const Case& c : cases) {
        engine::GameObject* found = window->Find(c.path);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << c.path;
            // Leaves before the checks below, which would read the name of a null object.
            continue;
        }
        ASSERT_NE(found, nullptr) << c.path;
        EXPECT_EQ(found->Name(), c.expected);
    }
}

TEST_F(GameObjectLookups, PathJoinsNamesFromTheRoot) {
    EXPECT_EQ(window->Find("ButtonBuy/CostText")->Path(), "Window/ButtonBuy/CostText");
}

TEST_F(GameObjectLookups, ChildrenKeepTheirOrder) {
    ASSERT_EQ(window->ChildCount(), 3u);
    EXPECT_EQ(window->GetChild(0)->Name(), "ButtonBuy");
    EXPECT_EQ(window->GetChild(2)->Name(), "Close");
    // One past the last child gives null, so callers can test the result instead of the count.
    EXPECT_EQ(window->GetChild(3), nullptr);
    // Moves Close to the front and shifts the others back by one, without swapping it with the
    // first.
    window->GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(window->GetChild(0)->Name(), "Close");
    EXPECT_EQ(window->GetChild(1)->Name(), "ButtonBuy");
}

TEST_F(GameObjectLookups, SceneWideNameSearchSkipsInactiveObjects) {
    EXPECT_EQ(engine.FindObject("CostText"), window->Find("ButtonBuy/CostText"));
    EXPECT_EQ(engine.FindObject("Text"), nullptr);
    window->Find("Text")->SetActive(true);
    EXPECT_EQ(engine.FindObject("Text"), window->Find("Text"));
}

TEST_F(GameObjectLookups, ComponentInParentStartsAtTheObjectItself) {
    window->AddComponent<Other>();
    engine::GameObject* close = window->Find("Close");
    EXPECT_EQ(close->GetComponentInParent<Marker>(), close->GetComponent<Marker>());
    EXPECT_EQ(close->GetComponentInParent<Other>(), window->GetComponent<Other>());
    // The search goes up and not down: the window's child has a Marker, the window itself has
    // none.
    EXPECT_EQ(window->GetComponentInParent<Marker>(), nullptr);
}

TEST_F(GameObjectLookups, ReparentingKeepsLocalPlacementUnlessAskedOtherwise) {
    window->GetTransform().SetPosition({10, 0, 0});
    engine::GameObject* loose = engine.CreateObject("loose");
    loose->GetTransform().SetPosition({1, 2, 0});
    // The local position (1, 2, 0) is kept, so under a window at x 10 the object jumps to x 11 in
    // the world.
    loose->SetParent(window);
    EXPECT_EQ(loose->GetTransform().Position(), engine::Vec3(11, 2, 0));
    // With true the world position is kept and the local one recomputed: at the root it is 11, and
    // back under the window it is 11 - 10 = 1.
    loose->SetParent(nullptr, true);
    EXPECT_EQ(loose->GetTransform().Position(), engine::Vec3(11, 2, 0));
    loose->SetParent(window, true);
    EXPECT_EQ(loose->GetTransform().LocalPosition(), engine::Vec3(1, 2, 0));
}

TEST_F(GameObjectLookups, AnObjectNeverGoesUnderItsOwnDescendant) {
    engine::GameObject* button = window->Find("ButtonBuy");
    // This would close a loop in the tree, so the call changes nothing: the window stays at the
    // root and the button stays its child.
    window->SetParent(button);
    EXPECT_EQ(window->Parent(), nullptr);
    EXPECT_EQ(button->Parent(), window);
}

}  // namespace
