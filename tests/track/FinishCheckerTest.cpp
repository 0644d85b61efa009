/*
 * Checks what crossing the finish line pays and the floating text that shows the amount. Tests put
 * units beside the line with UnitAtTheLine, run a step, move them onto it with Cross and run
 * another step, so the crossing is a fresh contact between colliders. The balance and the texts
 * under the finish line are then compared. Tests that check the balance store level 2, which keeps
 * the start money out of it.
 */
#include "track/FinishChecker.h"

#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "tests/track/TrackFixture.h"

namespace {
using game::Number;
using tracktest::TrackFixture;

// A unit object standing on the finish line, with its collider where the test says.
class FinishLine : public TrackFixture {
protected:
    engine::GameObject* UnitAtTheLine(const Number& costPerLap, bool onGrandchild = false) {
        engine::GameObject* unit = engine.CreateObject("TrackUnit");
        // Starts 3 units to the side, outside the line, so that placing the unit does not count as
        // a crossing.
        unit->GetTransform().SetPosition({route.finishPosition.x + 3, route.finishPosition.y, 0});
        unit->AddComponent<engine::Rigidbody2D>();
        game::MovePanzer* move = unit->AddComponent<game::MovePanzer>();
        move->costPerLap = costPerLap;
        // The driving is switched off so the unit stays where the test puts it; its costPerLap is
        // still what the line pays.
        move->SetEnabled(false);
        engine::GameObject* holder = unit->CreateChild("Collider");
        // One level deeper, the collider no longer sits on a direct child of the unit, and such a
        // contact must not pay.
        if (onGrandchild) holder = holder->CreateChild("Inner");
        holder->AddComponent<engine::Collider2D>()->size = {0.8f, 0.6f};
        return unit;
    }
    void Cross(engine::GameObject* unit) {
        unit->GetTransform().SetPosition({route.finishPosition.x, route.finishPosition.y, 0});
    }
    size_t FloatingTexts() {
        size_t n = 0;
        // A text that has been destroyed can remain among the children until the removal is
        // carried out, so it is left out of the count.
        for (const auto& child : finishLine->GetGameObject().Children())
            n += child->Name() == game::FinishChecker::FloatingTextName && !child->IsPendingDestroy();
        return n;
    }
};

// factor is the sum 1 + 4 for a running income boost + the permanent scale. With both it is 1 + 4
// + 0.5 = 5.5, so a lap of 400 pays 2200; multiplying 5 by 1.5 would give 3000.
struct PayCase {
    const char* name;
    float coinBoostSeconds;  // 0: no income boost
    float permanentScale;
    double factor;
};
class LapPay : public FinishLine, public ::testing::WithParamInterface<PayCase> {};

TEST_P(LapPay, PaysTheLapTimesTheSumOfTheIncomeFactors) {
    // Stored before Open, so the permanent scale is there when the boosters load.
    engine.Store().SetFloat(std::string("T.") + game::keys::CoinBoosterEndlessScale,
                            GetParam().permanentScale);
    engine.Store().SetInt(std::string("T.") + game::keys::CurrentLevel, 2);
    Open();
    if (GetParam().coinBoostSeconds > 0) Boosters().AddCoinBoostSeconds(GetParam().coinBoostSeconds);
    Boosters().AddSpeedBoostSeconds(30);  // shortens laps, pays nothing extra
    engine::GameObject* unit = UnitAtTheLine(Number(400, 0));
    // One step with the unit still beside the line, so that the next one brings the contact.
    tracktest::TrackFixture::Step();
    Cross(unit);
    tracktest::TrackFixture::Step();
    EXPECT_EQ(Coins().GetMoney(), Number(400 * GetParam().factor, 0));
}
INSTANTIATE_TEST_SUITE_P(Table, LapPay,
                         ::testing::Values(PayCase{"NoBoost", 0, 0, 1}, PayCase{"IncomeBoost", 60, 0, 5},
                                           PayCase{"IncomeBoostAndHalfBonus", 60, 0.5f, 5.5},
                                           PayCase{"TenPercentBonus", 0, 0.1f, 1.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishLine, TwoUnitsCrossingInOneStepPayTwiceAndShowTwoTexts) {
    engine.Store().SetInt("T.CurrentLevel", 2);
    Open();
    engine::GameObject* a = UnitAtTheLine(Number(5, 0));
    engine::GameObject* b = UnitAtTheLine(Number(7, 0));
    tracktest::TrackFixture::Step();
    // Both moves come before the step, so the line meets two contacts at once and has to pay for
    // each: 5 + 7 = 12.
    Cross(a);
    Cross(b);
    tracktest::TrackFixture::Step();
    EXPECT_EQ(Coins().GetMoney(), Number(12, 0));
    EXPECT_EQ(FloatingTexts(), 2u);
}

TEST_F(FinishLine, OnlyACollidersOnAUnitsOwnChildCounts) {
    engine.Store().SetInt("T.CurrentLevel", 2);
    Open();
    engine::GameObject* deep = UnitAtTheLine(Number(5, 0), true);
    // Has a body and a collider on its own child like a unit, but no MovePanzer, so there is no
    // lap to pay for.
    engine::GameObject* stranger = engine.CreateObject("Stranger");
    stranger->AddComponent<engine::Rigidbody2D>();
    stranger->CreateChild("Collider")->AddComponent<engine::Collider2D>();
    tracktest::TrackFixture::Step();
    Cross(deep);
    stranger->GetTransform().SetPosition({route.finishPosition.x, route.finishPosition.y, 0});
    tracktest::TrackFixture::Step();
    EXPECT_EQ(Coins().GetMoney(), Number(0, 0));
    EXPECT_EQ(FloatingTexts(), 0u);
}

TEST_F(FinishLine, TheAmountRisesTwoUnitsInASecondAndThenGoes) {
    Open();
    // A look with a shadow under the text: both show the amount.
    finishLine->floatingTextTemplate = [](engine::GameObject& o) {
        // The template adds a text to the object and one to a child; the amount has to reach both,
        // not just the first found.
        o.AddComponent<engine::TextMesh>();
        o.CreateChild("Shadow")->AddComponent<engine::TextMesh>();
    };
    finishLine->ShowFloatingText(Number(1500, 0));
    ASSERT_EQ(FloatingTexts(), 1u);
    engine::GameObject* text = finishLine->GetGameObject().Find(game::FinishChecker::FloatingTextName);
    EXPECT_EQ(text->GetComponent<engine::TextMesh>()->text, "+1.5K");
    EXPECT_EQ(text->Find("Shadow")->GetComponent<engine::TextMesh>()->text, "+1.5K");
    for (int i = 0; i < 50; ++i) engine.Frame(0.02);  // 1 s
    // The height is local to the finish line, so the line's own position on the track does not
    // matter.
    EXPECT_NEAR(text->GetTransform().LocalPosition().y, 2, 1e-5);
    // The first second is used up exactly. These two frames go past the end and give the removal
    // time to take effect.
    engine.Frame(0.02);
    engine.Frame(0.02);
    EXPECT_EQ(FloatingTexts(), 0u);
}

}  // namespace
