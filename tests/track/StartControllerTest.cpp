/*
 * Checks how many places the track offers, how they are laid out and filled, and what income it
 * shows. Tests open the scene with OpenWithTrack, then change the state directly or through unit
 * and boost calls, and read the markers and texts. Place count and income are followed separately:
 * recounts change the first, while units and boosts change the second.
 */
#include "track/StartController.h"

#include <gtest/gtest.h>

#include <string>

#include "core/LevelManager.h"
#include "tests/TestNames.h"
#include "tests/board/TrackZoneFixture.h"

namespace {
using boardtest::TrackZoneFixture;
using game::Number;

class Places : public TrackZoneFixture {
protected:
    // The board's highest unit and the player's level, then a recount as a level-up makes one.
    void Recount(int playerLevel, int maxUnitLevel) {
        Put(0, maxUnitLevel);
        // Setting the field is not a level-up, so the recount has to be called by hand afterwards.
        game::LevelManager::Instance()->level = playerLevel;
        Track().RecountPlaces();
    }
};

struct PlaceCase {
    int playerLevel;
    int maxUnitLevel;
    int places;
};
class PlaceCount : public Places, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceCount, ComesFromLevelAndHighestUnitCappedAtTenAndLaysOutAColumn) {
    OpenWithTrack(1);
    Recount(GetParam().playerLevel, GetParam().maxUnitLevel);
    const int n = GetParam().places;
    EXPECT_EQ(Track().placeCount, n);
    ASSERT_EQ(Track().activePlaces.size(), static_cast<size_t>(n));
    EXPECT_EQ(Track().occupancyText->text, "0/" + std::to_string(n));
    // Half the column's height. With three places the markers sit at -1.5, -0.5 and 0.5 spacings
    // and the text at 2.5, one spacing above h.
    const float h = Spacing * static_cast<float>(n) * 0.5f;
    for (int i = 0; i < PlaceMarkers; ++i) EXPECT_EQ(Track().places[i]->ActiveSelf(), i < n) << i;
    for (int i = 0; i < n; ++i)
        EXPECT_FLOAT_EQ(Track().activePlaces[i]->GetTransform().LocalPosition().y, Spacing * i - h) << i;
    EXPECT_FLOAT_EQ(Track().occupancyText->GetTransform().LocalPosition().y, h + Spacing);
}
// At player level 1 a highest unit of 5 brings a fourth place, while 0 and 2 leave three. Level 8
// reaches ten without any help from units, and level 20 with unit 29 still gets ten.
INSTANTIATE_TEST_SUITE_P(Levels, PlaceCount,
                         ::testing::Values(PlaceCase{1, 0, 3}, PlaceCase{1, 2, 3}, PlaceCase{1, 5, 4},
                                           PlaceCase{3, 11, 8}, PlaceCase{8, 0, 10}, PlaceCase{20, 29, 10}),
                         [](const auto& info) {
                             return "Level_" + testnames::Number(info.param.playerLevel) + "_Unit_" +
                                    testnames::Number(info.param.maxUnitLevel);
                         });

TEST_F(Places, NewGameShowsThreeFreePlacesAndZeroIncomeOnceStarted) {
    OpenWithTrack(1);
    EXPECT_EQ(Track().placeCount, 3);
    EXPECT_EQ(Track().occupancyText->text, "0/3");
    EXPECT_EQ(Track().incomeText->text, Number(0, 0).ToString() + "/sec");
}

TEST_F(Places, ALowerRecountLeavesSurplusMarkersUpButOutOfTheCount) {
    OpenWithTrack(1);
    Recount(5, 0);
    Recount(1, 0);
    EXPECT_EQ(Track().activePlaces.size(), 3u);
    EXPECT_EQ(Track().occupancyText->text, "0/3");
    // Index 6 was switched on by the recount for level 5. The lower recount drops it from
    // activePlaces but does not hide it, so ActiveSelf is no measure of the places that count.
    EXPECT_TRUE(Track().places[6]->ActiveSelf());
}

TEST_F(Places, TooFewMarkersAreAllShownAndTheColumnAndTextStayAsTheyWere) {
    // Four markers are enough for the three places at level 1 but not for the ten at level 8.
    OpenWithTrack(1, 4);
    const engine::Vec3 textAt = Track().occupancyText->GetTransform().LocalPosition();
    Recount(8, 0);
    EXPECT_EQ(Track().placeCount, 10);
    EXPECT_EQ(Track().activePlaces.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Track().places[i]->ActiveSelf());
    // placeCount already says ten here, yet the text and its position still come from the last
    // recount that had enough markers.
    EXPECT_EQ(Track().occupancyText->text, "0/3");
    EXPECT_EQ(Track().occupancyText->GetTransform().LocalPosition(), textAt);
}

TEST_F(Places, PlacesFillByCountAndAnyLeaverFreesTheHighestTaken) {
    OpenWithTrack(1);
    const Number a(3, 0);
    const Number b(250, 0);
    Track().OnUnitEntersTrack(a);
    Track().OnUnitEntersTrack(b);
    EXPECT_EQ(PlaceSprite(0), Track().busyPlaceSprite.get());
    EXPECT_EQ(PlaceSprite(1), Track().busyPlaceSprite.get());
    EXPECT_EQ(Track().occupancyText->text, "2/3");
    EXPECT_EQ(Track().incomeText->text, (a + b).ToString() + "/sec");
    // Unit a came first, yet place 1 is freed and place 0 stays busy: markers show how many units
    // drive, not which one holds a place.
    Track().OnUnitLeavesTrack(a);
    EXPECT_EQ(PlaceSprite(0), Track().busyPlaceSprite.get());
    EXPECT_EQ(PlaceSprite(1), Track().freePlaceSprite.get());
    EXPECT_EQ(Track().GetUnitsOnTrack(), 1);
    // The leaver's own income is taken off: 253 - 3 leaves 250.
    EXPECT_EQ(Track().totalIncome, b);
    EXPECT_EQ(Track().occupancyText->text, "1/3");
    EXPECT_EQ(Track().incomeText->text, b.ToString() + "/sec");
}

struct BoostCase {
    // The neutral values differ: 1 for coin and speed, which multiply, but 0 for endless, which is
    // added to coin.
    float coin;
    float endless;
    float speed;
    // A float, as the game sums the two income boosts in floats.
    float factor;
};
class IncomeBoosts : public Places, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(IncomeBoosts, IncomeAddsBothIncomeBoostsAndMultipliesBySpeed) {
    OpenWithTrack(1);
    const Number income(7.5, 3);
    Track().OnUnitEntersTrack(income);
    // The multipliers are set without starting any boost, so no timer can change them during the
    // test.
    Boosters().coinBoost.multiplier = GetParam().coin;
    Boosters().endlessCoinBoost.multiplier = GetParam().endless;
    Boosters().speedBoost.multiplier = GetParam().speed;
    // The factor is (coin + endless) × speed, as in (5 + 0.5) × 1 = 5.5. The comparison is exact,
    // so 1.1 must be the float widened to double, not the double 1.1.
    EXPECT_EQ(Track().GetIncomePerSecond(), income * static_cast<double>(GetParam().factor));
}
INSTANTIATE_TEST_SUITE_P(Boosts, IncomeBoosts,
                         ::testing::Values(BoostCase{1, 0, 1, 1}, BoostCase{5, 0, 2, 10},
                                           BoostCase{1, 0.1f, 1, 1.1f}, BoostCase{5, 0.5f, 1, 5.5},
                                           BoostCase{1, 0, 2, 2}),
                         [](const auto& info) {
                             return "Coin_" + testnames::Number(info.param.coin) + "_Endless_" +
                                    testnames::Number(info.param.endless) + "_Speed_" +
                                    testnames::Number(info.param.speed);
                         });

TEST_F(Places, EachFrameOfARunningBoostAndItsEndRefreshTheIncomeText) {
    OpenWithTrack(1);
    const Number income(2, 0);
    Track().OnUnitEntersTrack(income);
    Boosters().AddCoinBoostSeconds(1);
    Step();
    // No unit enters or leaves after the boost starts, so the text can only change through the
    // boost: 2 × 5 = 10.
    EXPECT_EQ(Track().incomeText->text, (income * 5.0).ToString() + "/sec");
    // Runs past the end of the one-second boost, so the frame that ends it is included.
    StepSeconds(1.5);
    EXPECT_FALSE(Boosters().coinBoost.isActive);
    EXPECT_EQ(Track().incomeText->text, income.ToString() + "/sec");
}

}  // namespace
