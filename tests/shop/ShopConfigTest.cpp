/*
 * Feeds short JSON texts to the shop config reader, checks the ladders it returns and the errors
 * it throws, and finally loads the real data file.
 */
#include "shop/ShopConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using game::ShopConfig;

// The arguments are what stands between the array brackets: nothing for an empty ladder, or
// several steps joined by commas.
std::string File(const std::string& income, const std::string& discount) {
    return R"({"incomeLevels": [)" + income + R"(], "discountLevels": [)" + discount + "]}";
}

constexpr const char* Step10 = R"({"value": 10, "price": {"mainPart": 5, "powerPart": 3}})";

TEST(ShopConfig, ReadsBothLaddersInBuyingOrder) {
    const ShopConfig c = ShopConfig::Read(engine::DataFile::Parse(
        "data/shop.json",
        File(std::string(Step10) + R"(, {"value": 20, "price": {"mainPart": 50, "powerPart": 3}})", Step10)));
    // Must stop the test on failure, because the next lines index the second step.
    ASSERT_EQ(c.incomeLevels.size(), 2u);
    EXPECT_EQ(c.incomeLevels[1].value, 20);
    EXPECT_EQ(c.incomeLevels[1].price, game::Number(50, 3));
    EXPECT_EQ(c.discountLevels.size(), 1u);
}

TEST(ShopConfig, RefusesALadderTheShopCannotSellNamingTheField) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Each case breaks one rule and keeps the other ladder valid, so the error can only come from
    // the changed part. The step repeated with value 10 shows that values must rise strictly.
    const Case cases[] = {
        {File("", Step10), "at least one step"},
        {File(Step10, R"({"value": 95, "price": {"mainPart": 5, "powerPart": 3}})"), "between 1 and 90"},
        {File(Step10, R"({"value": 0, "price": {"mainPart": 5, "powerPart": 3}})"), "between 1 and 90"},
        {File(std::string(Step10) + ", " + Step10, Step10), "above the previous step's"},
        {File(R"({"value": 10, "price": {"mainPart": -5, "powerPart": 3}})", Step10), "above zero"},
        {File(R"({"value": 10, "price": {"mainPart": 5, "powerPart": 400}})", Step10), "powerPart"},
        {File(R"({"value": 10})", Step10), "price"},
    };
    for (const Case& c : cases) {
        try {
            ShopConfig::Read(engine::DataFile::Parse("data/shop.json", c.text));
            // Reached only if the reader accepted the bad text. It records a failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("data/shop.json"), std::string::npos) << e.what();
        }
    }
}

TEST(ShopConfig, TheShippedFileLoads) {
    // The macro must be a string literal, since it is joined to the path at compile time.
    const ShopConfig c = ShopConfig::Load(BRASTELMOOR_SOURCE_DIR "/data");
    EXPECT_FALSE(c.incomeLevels.empty());
    EXPECT_FALSE(c.discountLevels.empty());
}

}  // namespace
