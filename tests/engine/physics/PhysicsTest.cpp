/*
 * Checks trigger contacts and point tests of 2D colliders. The fixture places a resting trigger
 * called finish at x 5; tests bring units to it, either driven by Drive in FixedUpdate or moved by
 * hand between frames, and read the Enter and Exit lines that TriggerLog writes. A contact needs a
 * Rigidbody2D on one side, which the unit's root supplies for the collider on its child. The last
 * test checks a turned and scaled box against single points.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::Vec3;
using enginetest::EngineFixture;
using enginetest::Journal;

// Writes "label.Enter:<other's parent or object>" for each trigger contact.
class TriggerLog : public engine::Component {
public:
    TriggerLog(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("Enter", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("Exit", other); }

private:
    void Note(const char* what, engine::Collider2D& other) {
        engine::GameObject& o = other.GetGameObject();
        // A unit's collider sits on a child named body, so the parent's name tells the units
        // apart; finish has no parent and gives its own.
        journal.push_back(label + "." + what + ":" + (o.Parent() ? o.Parent()->Name() : o.Name()));
    }
    Journal& journal;
    std::string label;
};

// Drives its object along x each fixed step, as the track moves its units.
class Drive : public engine::Component {
public:
    float speed = 0;
    void FixedUpdate() override {
        Vec3 p = GetTransform().Position();
        // Speed is in units per second; multiplying by the step time keeps it independent of how
        // often FixedUpdate runs.
        GetTransform().SetPosition({p.x + speed * engine::Time::DeltaTime(), p.y, p.z});
    }
};

class Triggers : public EngineFixture {
protected:
    void SetUp() override {
        Load([](engine::Scene&) {});
        engine::GameObject* finish = engine.CreateObject("finish");
        finish->GetTransform().SetPosition({5, 0});
        // finish has no Rigidbody2D, so a contact depends on the arriving unit having one.
        finish->AddComponent<engine::Collider2D>()->isTrigger = true;
        finish->AddComponent<TriggerLog>(journal, "finish");
    }
    // A unit body: a moving root with its collider on a child, as on the track.
    engine::GameObject* Unit(const std::string& name, Vec3 at, float speed = 0) {
        engine::GameObject* root = engine.CreateObject(name);
        root->GetTransform().SetPosition(at);
        root->AddComponent<engine::Rigidbody2D>();
        root->AddComponent<Drive>()->speed = speed;
        // The child has no Rigidbody2D of its own, so its collider must be found to move through
        // its parent.
        engine::GameObject* body = root->CreateChild("body");
        body->AddComponent<engine::Collider2D>();
        return root;
    }
};

TEST_F(Triggers, ADriveThroughEntersOnce) {
    Unit("unit", {0, 0}, 10);
    Step(64);
    // 64 frames at speed 10 carry the unit in and out again, with one line for each edge.
    EXPECT_EQ(Lines("finish.Enter"), Journal{"finish.Enter:unit"});
    EXPECT_EQ(Lines("finish.Exit"), Journal{"finish.Exit:unit"});
}

TEST_F(Triggers, StayingInsideDoesNotEnterAgain) {
    Unit("unit", {5, 0});
    Step(20);
    EXPECT_EQ(Lines("finish.Enter").size(), 1u);
}

TEST_F(Triggers, TwoUnitsArrivingInOneStepGiveTwoEnters) {
    engine::GameObject* a = Unit("a", {0, 0});
    engine::GameObject* b = Unit("b", {0, 3});
    Step(3);
    // Both are placed inside finish between the same two frames, so neither contact may hide the
    // other; the lines follow the order in which the units were made.
    a->GetTransform().SetPosition({5, 0.2f});
    b->GetTransform().SetPosition({5, -0.2f});
    Step(2);
    EXPECT_EQ(Lines("finish.Enter"), (Journal{"finish.Enter:a", "finish.Enter:b"}));
}

TEST_F(Triggers, LeavingAndComingBackEntersAgain) {
    engine::GameObject* unit = Unit("unit", {5, 0});
    Step(3);
    unit->GetTransform().SetPosition({0, 0});
    Step(3);
    unit->GetTransform().SetPosition({5, 0});
    Step(3);
    EXPECT_EQ(Lines("finish.Enter").size(), 2u);
}

TEST_F(Triggers, BothSidesHearTheContact) {
    engine::GameObject* unit = Unit("unit", {5, 0});
    unit->Find("body")->AddComponent<TriggerLog>(journal, "body");
    Step(3);
    EXPECT_EQ(Lines("body.Enter"), Journal{"body.Enter:finish"});
}

TEST_F(Triggers, NoContactWithoutAnEnabledMovingCollider) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> spoil;
    };
    const Case cases[] = {
        {"collider disabled",
         [](engine::GameObject& u) {
             u.Find("body")->GetComponent<engine::Collider2D>()->SetEnabled(false);
         }},
        {"body inactive", [](engine::GameObject& u) { u.Find("body")->SetActive(false); }},
        {"nothing moves",
         [](engine::GameObject& u) {
             // The lambda captures nothing, so it reaches the engine through Current().
             engine::Engine::Current().Destroy(u.GetComponent<engine::Rigidbody2D>());
         }},
    };
    for (const Case& c : cases) {
        journal.clear();
        engine::GameObject* unit = Unit(c.name, {0, 0});
        c.spoil(*unit);
        Step(1);
        unit->GetTransform().SetPosition({5, 0});
        Step(3);
        EXPECT_TRUE(Lines("finish.Enter").empty()) << c.name;
        // The unit must be gone before the next case, whose lines would otherwise mix with its
        // contacts.
        engine.Destroy(unit);
        Step(1);
    }
}

// Which colliders move is kept between fixed steps; changes after the first steps must reach it.
TEST_F(Triggers, ContactsFollowBodiesThatMoveOrComeBackLater) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> spoil, mend;
    };
    const Case cases[] = {
        {"body added to a resting collider",
         [](engine::GameObject& u) {
             engine::Engine::Current().Destroy(u.GetComponent<engine::Rigidbody2D>());
         },
         [](engine::GameObject& u) { u.AddComponent<engine::Rigidbody2D>(); }},
        {"collider enabled again",
         [](engine::GameObject& u) { u.Find("body")->GetComponent<engine::Collider2D>()->SetEnabled(false); },
         [](engine::GameObject& u) { u.Find("body")->GetComponent<engine::Collider2D>()->SetEnabled(true); }},
        {"object active again", [](engine::GameObject& u) { u.Find("body")->SetActive(false); },
         [](engine::GameObject& u) { u.Find("body")->SetActive(true); }},
    };
    for (const Case& c : cases) {
        journal.clear();
        engine::GameObject* unit = Unit(c.name, {0, 0});
        c.spoil(*unit);
        Step(2);
        unit->GetTransform().SetPosition({5, 0});
        Step(2);
        // The unit already stands on finish here. It isn't moved again after mend, so the Enter
        // that follows comes from the restored part alone.
        EXPECT_TRUE(Lines("finish.Enter").empty()) << c.name;
        c.mend(*unit);
        Step(2);
        EXPECT_EQ(Lines("finish.Enter").size(), 1u) << c.name;
        engine.Destroy(unit);
        Step(1);
    }
}

TEST_F(Triggers, EnterComesBeforeRoutinesWaitingForThatFixedStep) {
    Unit("unit", {5, 0});
    engine::GameObject* watcher = engine.CreateObject("watcher");
    // The journal is a parameter because a coroutine keeps its parameters in its frame, while
    // captures stay in the lambda object and would be lost if that went first.
    auto wait = [](Journal& out) -> engine::Routine {
        co_await engine::FixedStep{};
        out.push_back("fixed step");
    };
    // The watcher has no collider, so its TriggerLog writes nothing and serves just as the
    // component that runs the routine.
    watcher->AddComponent<TriggerLog>(journal, "watcher")->StartRoutine(wait(journal));
    Step(2);
    EXPECT_LT(IndexOf("finish.Enter:unit"), IndexOf("fixed step"));
}

struct PointCase {
    const char* name;
    Vec3 point;
    bool inside;
};

// A 2 x 1 box turned by 90 degrees about z and doubled in size: it covers x in [-1, 1], y in [-2, 2].
class ColliderShape : public EngineFixture, public ::testing::WithParamInterface<PointCase> {};

TEST_P(ColliderShape, PointTestsFollowTheTransform) {
    Load([](engine::Scene&) {});
    engine::GameObject* o = engine.CreateObject("box");
    o->GetTransform().SetLocalEulerAngles({0, 0, 90});
    o->GetTransform().SetLocalScale(2);
    auto* box = o->AddComponent<engine::Collider2D>();
    // Size is in local units, before turn and scale. Undoing both takes (0, 1.9) to (0.95, 0),
    // inside the half width of 1, and (1.1, 0) to (0, -0.55), outside the half height of 0.5.
    box->size = {2, 1};
    EXPECT_EQ(box->OverlapPoint(GetParam().point.XY()), GetParam().inside);
    // The query over the whole world must agree with the collider's own test; for an outside point
    // HitTest must return something other than box.
    EXPECT_EQ(engine.GetPhysics().HitTest(GetParam().point.XY()) == box, GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Physics, ColliderShape,
                         ::testing::Values(PointCase{"Centre", {0, 0}, true},
                                           PointCase{"AlongTheLongSide", {0, 1.9f}, true},
                                           PointCase{"PastTheLongSide", {0, 2.1f}, false},
                                           PointCase{"AlongTheShortSide", {0.9f, 0}, true},
                                           PointCase{"PastTheShortSide", {1.1f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
