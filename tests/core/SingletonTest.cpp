/*
 * Checks how Singleton finds, creates and replaces its instance, using two small component types.
 * The tests cover an access with nothing placed, one made before the placed manager has woken, and
 * others after a reload, with an inactive manager and across types. Objects created on demand
 * carry a "(singleton)" name, which is how the tests tell them from placed ones.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "tests/engine/EngineFixture.h"

namespace {
using enginetest::EngineFixture;

class Manager : public game::Singleton<Manager> {
public:
    // Tells apart instances of the same type, for instance before and after a reload.
    int id = 0;
    engine::Event<> changed;
};

class Other : public game::Singleton<Other> {};

// Reaches the manager in its Awake, before the manager has woken itself.
class EarlyReader : public engine::Component {
public:
    Manager* seen = nullptr;
    int seenId = -1;
    void Awake() override {
        seen = Manager::Instance();
        seenId = seen->id;
        // Subscribes to a manager that has not woken yet; the listener must still be there after
        // its Awake.
        seen->changed.AddListener(*this, [] {});
    }
};

size_t ObjectsNamed(engine::Engine& engine, const std::string& name) {
    size_t n = 0;
    engine.ForEachObject([&](engine::GameObject& o) { n += o.Name() == name ? 1 : 0; });
    return n;
}

using Singletons = EngineFixture;

TEST_F(Singletons, TheFirstAccessWithoutAManagerCreatesExactlyOne) {
    Load([](engine::Scene&) {});
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "(singleton) Manager");
    EXPECT_EQ(Manager::Instance(), first);
    // Lets frames pass, so that a duplicate appearing later would be caught by the count below.
    Step(2);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(ObjectsNamed(engine, "(singleton) Manager"), 1u);
    EXPECT_TRUE(first->HasAwoken());
}

TEST_F(Singletons, TheScenesManagerIsFoundEvenBeforeItWakes) {
    EarlyReader* reader = nullptr;
    Manager* placed = nullptr;
    Load([&](engine::Scene& s) {
        // Created ahead of the manager, so that it wakes first.
        reader = s.CreateObject("reader")->AddComponent<EarlyReader>();
        placed = s.CreateObject("manager")->AddComponent<Manager>();
        placed->id = 7;
    });
    EXPECT_EQ(reader->seen, placed);
    EXPECT_EQ(reader->seenId, 7);
    EXPECT_EQ(placed->changed.ListenerCount(), 1u);
    EXPECT_EQ(ObjectsNamed(engine, "(singleton) Manager"), 0u);
}

TEST_F(Singletons, AfterAReloadTheNewScenesManagerIsReturned) {
    // Gives 1 to the first build of the scene and 2 to the second. The ids are compared because
    // the old pointer dangles after the reload and its address could be reused.
    int nextId = 1;
    engine.RegisterScene("level", [&](engine::Scene& s) {
        s.CreateObject("manager")->AddComponent<Manager>()->id = nextId++;
    });
    engine.LoadSceneNow("level");
    Manager* old = Manager::Instance();
    EXPECT_EQ(old->id, 1);
    engine.LoadScene("level");
    Step(1);
    Manager* fresh = Manager::Instance();
    EXPECT_EQ(fresh->id, 2);
    EXPECT_EQ(ObjectsNamed(engine, "(singleton) Manager"), 0u);
}

TEST_F(Singletons, AnInactiveManagerIsNotFound) {
    Manager* hidden = nullptr;
    Load([&](engine::Scene& s) {
        engine::GameObject* o = s.CreateObject("manager");
        hidden = o->AddComponent<Manager>();
        o->SetActive(false);
    });
    Manager* got = Manager::Instance();
    EXPECT_NE(got, hidden);
    EXPECT_EQ(got->GetGameObject().Name(), "(singleton) Manager");
    hidden->GetGameObject().SetActive(true);
    // Waking the placed manager does not displace the instance already in use; it is found only
    // once that one is destroyed.
    EXPECT_EQ(Manager::Instance(), got);
    engine.Destroy(&got->GetGameObject());
    Step(1);
    EXPECT_EQ(Manager::Instance(), hidden);
}

TEST_F(Singletons, EachTypeHasItsOwnInstance) {
    Load([](engine::Scene&) {});
    // The two types are unrelated, so their pointers can be compared only through the common base.
    EXPECT_NE(static_cast<engine::Component*>(Manager::Instance()),
              static_cast<engine::Component*>(Other::Instance()));
    EXPECT_EQ(Other::Instance()->GetGameObject().Name(), "(singleton) Other");
}

}  // namespace
