/*
 * Checks that CollisionWorld reports the start of contact between two spheres to both sides. The
 * fixture puts A at the origin and B 5 units away, tests move B by hand, and Settle runs frames so
 * that fixed steps can notice. Bumps keeps each report it gets for later checks.
 */
#include "engine/physics/CollisionWorld.h"

#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::Vec3;
using enginetest::EngineFixture;

class Bumps : public engine::Component, public engine::ICollisionEnterHandler {
public:
    std::vector<engine::Collision> seen;
    void OnCollisionEnter(const engine::Collision& c) override { seen.push_back(c); }
};

class Collisions : public EngineFixture {
protected:
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    Bumps* bumpsA = nullptr;
    Bumps* bumpsB = nullptr;

    void SetUp() override {
        Load([&](engine::Scene& s) {
            s.CreateObject("Physics")->AddComponent<engine::CollisionWorld>();
            a = Body(s, "A", {0, 0, 0});
            b = Body(s, "B", {5, 0, 0});
        });
        bumpsA = a->GetComponent<Bumps>();
        bumpsB = b->GetComponent<Bumps>();
    }
    static engine::GameObject* Body(engine::Scene& s, const char* name, Vec3 at) {
        engine::GameObject* o = s.CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        o->AddComponent<Bumps>();
        return o;
    }
    // Enough frames for several fixed steps.
    void Settle() { Step(8); }
};

TEST_F(Collisions, BothBodiesHearOnceWhenTheyStartTouchingWithOpposedNormals) {
    Settle();
    EXPECT_TRUE(bumpsA->seen.empty());
    // The radii add up to 1, so a distance of 0.8 overlaps. Staying in contact for the rest of
    // Settle must add no further report.
    b->GetTransform().SetPosition({0, 0, 0.8f});
    Settle();
    ASSERT_EQ(bumpsA->seen.size(), 1u);
    ASSERT_EQ(bumpsB->seen.size(), 1u);
    EXPECT_EQ(bumpsA->seen[0].other, b);
    ASSERT_EQ(bumpsA->seen[0].contacts.size(), 1u);
    // The normal points from the other body towards the receiver: B lies at positive z, so A gets
    // -1 and B gets 1.
    EXPECT_EQ(bumpsA->seen[0].contacts[0].normal, (Vec3{0, 0, -1}));
    EXPECT_EQ(bumpsB->seen[0].contacts[0].normal, (Vec3{0, 0, 1}));
    // Apart and together again: a new beginning.
    b->GetTransform().SetPosition({3, 0, 0});
    Settle();
    b->GetTransform().SetPosition({0.9f, 0, 0});
    Settle();
    EXPECT_EQ(bumpsA->seen.size(), 2u);
}

TEST_F(Collisions, InactiveBodiesAndDisabledHandlersAreLeftOut) {
    b->SetActive(false);
    b->GetTransform().SetPosition({0.5f, 0, 0});
    Settle();
    EXPECT_TRUE(bumpsA->seen.empty());
    // A stops listening before B returns. B still hears the contact, so one side's disabled
    // handler doesn't silence the other.
    bumpsA->SetEnabled(false);
    b->SetActive(true);
    Settle();
    EXPECT_TRUE(bumpsA->seen.empty());
    EXPECT_EQ(bumpsB->seen.size(), 1u);
}

}  // namespace
