/*
 * Checks that the offline income settings load from the real data folder and that bad values are
 * refused with an error telling the file and the fault.
 */
#include "track/OfflineIncomeConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "scenes/GameData.h"

namespace {
using game::OfflineIncomeConfig;

constexpr const char* FileName = "data/offline.json";

TEST(OfflineIncomeConfig, TheShippedFileUsesTheFirstPlace) {
    EXPECT_EQ(OfflineIncomeConfig::Load(game::DataFolder()).placeId, 0);
}

TEST(OfflineIncomeConfig, FaultsNameTheFieldAndTheFault) {
    struct Case {
        std::string text;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"placeId": -1})", "negative"},
        {R"({"placeId": 1.5})", "placeId"},
        {R"({})", "placeId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The text is parsed directly and FileName only labels it, so the error must carry
            // that label on.
            OfflineIncomeConfig::Read(engine::DataFile::Parse(FileName, c.text));
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), FileName);
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
